#pragma once
// The component classes that prefabs may name, each under its "$type" tag ("Namespace.Class,
// Module") and its full name ("Namespace.Class"). Filled explicitly at start-up by each
// library's registration function; a name that is not registered never becomes a class.
// One registry per application, held by whoever loads prefabs (and by the container).

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"
#include "platform/types/TypeName.h"
#include "platform/types/TypeRegistry.h"

namespace Platform {

class ComponentRegistry {
public:
    template <class T>
    void Register() {
        static_assert(NamedType<T>, "name a registered component with BUNKER_TYPE");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "a registered component must be constructible without arguments");
        TypeRegistry::Add<T>();
        Add(ComponentTypeOf<T>());
    }

    // Null when the name is not registered.
    const ComponentType* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // In registration order.
    const std::vector<const ComponentType*>& Types() const { return types_; }

private:
    void Add(const ComponentType& type);

    std::vector<const ComponentType*> types_;
    std::unordered_map<std::string, const ComponentType*> byName_;
};

}  // namespace Platform
