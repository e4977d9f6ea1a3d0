#pragma once
// Collects the component types of a filter: World::CreateFilter().With<A, B>().Without<C>()
// .Build(). Building the same rule again, in any order of types, gives the world's existing
// filter. A type both included and excluded is a programmer error.

#include <vector>

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/Filter.h"

namespace Platform {

class World;

class FilterBuilder {
public:
    explicit FilterBuilder(World& world) : world_(&world) {}

    template <class... T>
    FilterBuilder& With() {
        (include_.push_back(ComponentKeyOf<T>()), ...);
        return *this;
    }
    template <class... T>
    FilterBuilder& Without() {
        (exclude_.push_back(ComponentKeyOf<T>()), ...);
        return *this;
    }

    Filter Build() const;

private:
    World* world_;
    std::vector<ComponentKey> include_;
    std::vector<ComponentKey> exclude_;
};

}  // namespace Platform
