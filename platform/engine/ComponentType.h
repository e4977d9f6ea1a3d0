#pragma once
// What the tree knows of a component class: its name (the declared BUNKER_TYPE name where
// there is one) and how to make a blank one, so that instantiation can copy any component
// without a registry. One constant descriptor per class.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/engine/ComponentCasts.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Component;

struct ComponentType {
    std::type_index type;
    // "Namespace.Class" for named classes, else a readable compiler name.
    std::string fullName;
    // "Namespace.Class, Module" for named classes, else empty.
    std::string tag;
    // Null for classes that cannot be made without arguments: those cannot be copied.
    std::shared_ptr<Component> (*create)();
    // The type checks its objects answered (see ComponentCast).
    ComponentCasts casts{};
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Component");
    static const ComponentType type = [] {
        std::shared_ptr<Component> (*create)() = nullptr;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            create = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
        }
        if constexpr (NamedType<T>) {
            return ComponentType{std::type_index(typeid(T)), TypeNameOf<T>().FullName(),
                                 TypeNameOf<T>().Tag(), create};
        } else {
            return ComponentType{std::type_index(typeid(T)), DescribeType<T>(), std::string(),
                                 create};
        }
    }();
    return type;
}

}  // namespace Platform
