#pragma once
// A handle to an entity of a world: its index, the generation of that index, and the world.
// Removing the entity bumps the generation, so a handle tests as removed for good, even after
// the index is reused by a new entity. A default handle is none. This header is the light
// one for components that hold handles; the component operations are defined in World.h
// (include it, or Ecs.h, to call them).
//
// Handles may be tested while their world object exists; a disposed world keeps its object,
// and every handle of it tests as removed.

#include <cstdint>

namespace Platform {

class World;
class Filter;
class FilterIterator;

class Entity {
public:
    Entity() = default;

    bool IsNull() const { return world_ == nullptr; }
    bool IsAlive() const;
    bool IsNullOrRemoved() const { return !IsAlive(); }

    Platform::World* World() const { return world_; }
    std::uint32_t Index() const { return index_; }
    std::uint32_t Generation() const { return generation_; }

    // Adds the component unless the entity holds one already, which is kept as it is.
    template <class T, class... Args>
    T& Add(Args&&... args) const;
    // Adds the component, or overwrites the one the entity holds.
    template <class T, class... Args>
    T& Set(Args&&... args) const;
    // For reading and changing in place; the entity must hold the component.
    template <class T>
    T& Get() const;
    // Null when the entity is removed or does not hold the component.
    template <class T>
    T* TryGet() const;
    template <class T>
    bool Has() const;
    // False when there was nothing to remove.
    template <class T>
    bool Remove() const;

    bool operator==(const Entity&) const = default;

private:
    friend class Platform::World;
    friend class Filter;
    friend class FilterIterator;

    Entity(Platform::World* world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    Platform::World& RequireWorld() const;

    Platform::World* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Platform
