#pragma once
// Maps run-time types to their declared names, for the few places that only hold a base
// pointer (polymorphic JSON, error messages). Types are added explicitly at start-up or by
// the registries that need them; a shared lock keeps reads from worker threads safe.

#include <optional>
#include <typeindex>

#include "platform/types/TypeName.h"

namespace Platform {

class TypeRegistry {
public:
    static void Add(std::type_index type, const TypeName& name);

    template <NamedType T>
    static void Add() {
        Add(std::type_index(typeid(T)), TypeNameOf<T>());
    }

    static std::optional<TypeName> Find(std::type_index type);
};

}  // namespace Platform
