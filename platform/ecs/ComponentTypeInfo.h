#pragma once
// What a world knows of a component type before it holds a store for it. There is one
// constant per type (see ComponentKeyOf in ComponentStore.h); its address is the type's key
// in every world, so no registration and no run-time type lookup is needed.

#include <memory>
#include <string>

namespace Platform {

class ComponentStoreBase;

struct ComponentTypeInfo {
    // A readable name for error messages.
    std::string (*describe)();
    std::unique_ptr<ComponentStoreBase> (*createStore)();
};

using ComponentKey = const ComponentTypeInfo*;

}  // namespace Platform
