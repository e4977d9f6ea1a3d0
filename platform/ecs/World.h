#pragma once
// An entity-component-system world: entities, one store per component type, filters kept up
// to date on every change, and update features run in a fixed order. Main thread only.
//
// Structural changes (entities created or removed, components added or removed) take effect
// at once, so every later system of the same update sees them; a filter's running pass does
// not (see Filter.h). Update and Dispose may be called from inside the world's own update:
// a nested update runs at once, and a dispose stops the running update after the current
// system and tears the world down (systems' Dispose, then components) once the outermost
// update has returned. A steady-state update allocates nothing.
//
// Misuse (a component operation on a removed entity, Get of a missing component, creating
// entities or filters in a disposed world) throws std::logic_error.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/FilterBuilder.h"
#include "platform/ecs/StoreTable.h"
#include "platform/ecs/UpdateFeature.h"

namespace Platform {

namespace Detail {
class FilterData;

[[noreturn]] void ThrowEcsMisuse(const std::string& message);
}  // namespace Detail

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool IsNullOrDisposed(const World* world) {
        return world == nullptr || world->IsDisposed();
    }
    bool IsDisposed() const { return disposed_; }

    Entity CreateEntity();
    // Removes the entity and its components; false when it was already removed.
    bool RemoveEntity(Entity entity);
    bool IsAlive(Entity entity) const {
        return entity.world_ == this && !disposed_ && entity.index_ < slots_.size() &&
               slots_[entity.index_].alive &&
               slots_[entity.index_].generation == entity.generation_;
    }

    FilterBuilder CreateFilter() { return FilterBuilder(*this); }

    // Runs the feature's Initialize and adds it to the update at this order; features of
    // equal order run in registration order. Registered during an update, it runs from the
    // next update on.
    void RegisterFeature(std::unique_ptr<UpdateFeature> feature, int order);
    void Update(float deltaTime);
    // Nothing happens the second time.
    void Dispose();

    // Counts for inspection tools.
    std::size_t EntityCount() const { return disposed_ ? 0 : aliveCount_; }
    std::size_t FilterCount() const { return filters_.size(); }
    std::size_t ComponentTypeCount() const { return stores_.size(); }
    std::size_t FeatureCount() const { return features_.size() + pendingFeatures_.size(); }

    template <class T, class... Args>
    T& Add(Entity entity, Args&&... args);
    template <class T, class... Args>
    T& Set(Entity entity, Args&&... args);
    template <class T>
    T& Get(Entity entity);
    template <class T>
    T* TryGet(Entity entity);
    template <class T>
    bool Has(Entity entity) const;
    template <class T>
    bool Remove(Entity entity);

private:
    friend class FilterBuilder;
    friend class Filter;
    friend class FilterIterator;

    struct Slot {
        std::uint64_t serial = 0;
        std::uint32_t generation = 0;
        bool alive = false;
    };
    struct FeatureEntry {
        int order;
        std::unique_ptr<UpdateFeature> feature;
    };

    bool IsAlive(std::uint32_t index, std::uint32_t generation) const {
        return !disposed_ && slots_[index].alive && slots_[index].generation == generation;
    }

    template <class T>
    ComponentStore<T>* FindStore() const {
        return static_cast<ComponentStore<T>*>(storeTable_.Find(ComponentKeyOf<T>()));
    }
    template <class T>
    ComponentStore<T>& StoreFor() {
        return static_cast<ComponentStore<T>&>(StoreFor(ComponentKeyOf<T>()));
    }
    ComponentStoreBase& StoreFor(ComponentKey key);

    void RequireAlive(Entity entity, const char* operation, ComponentKey key) const {
        if (!IsAlive(entity)) ThrowNotAlive(entity, operation, key);
    }
    [[noreturn]] void ThrowNotAlive(Entity entity, const char* operation, ComponentKey key) const;
    [[noreturn]] static void ThrowMissing(Entity entity, ComponentKey key);

    // Brings every filter that names the store's type up to date for the entity.
    void SyncFilters(ComponentStoreBase& store, std::uint32_t index);
    void RemoveComponent(ComponentStoreBase& store, std::uint32_t index);

    Filter BuildFilter(std::vector<ComponentKey> include, std::vector<ComponentKey> exclude);

    void InsertPendingFeatures();
    void Teardown();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeIndices_;
    std::uint64_t nextSerial_ = 0;
    std::size_t aliveCount_ = 0;

    std::vector<std::unique_ptr<ComponentStoreBase>> stores_;
    Detail::StoreTable storeTable_;
    std::vector<std::unique_ptr<Detail::FilterData>> filters_;
    // Filters without an included type take every new entity.
    std::vector<Detail::FilterData*> filtersOfAll_;

    std::vector<FeatureEntry> features_;
    std::vector<FeatureEntry> pendingFeatures_;
    int updateDepth_ = 0;
    bool disposed_ = false;
    bool tornDown_ = false;
};

template <class T, class... Args>
T& World::Add(Entity entity, Args&&... args) {
    RequireAlive(entity, "Add", ComponentKeyOf<T>());
    ComponentStore<T>& store = StoreFor<T>();
    if (store.Has(entity.index_)) return store.Get(entity.index_);
    T& component = store.Emplace(entity.index_, std::forward<Args>(args)...);
    SyncFilters(store, entity.index_);
    return component;
}

template <class T, class... Args>
T& World::Set(Entity entity, Args&&... args) {
    RequireAlive(entity, "Set", ComponentKeyOf<T>());
    ComponentStore<T>& store = StoreFor<T>();
    if (!store.Has(entity.index_)) {
        T& component = store.Emplace(entity.index_, std::forward<Args>(args)...);
        SyncFilters(store, entity.index_);
        return component;
    }
    T& existing = store.Get(entity.index_);
    if constexpr (ComponentStore<T>::IsTag) {
        return existing;
    } else if constexpr (sizeof...(Args) == 1 && (std::is_assignable_v<T&, Args&&> && ...)) {
        ((existing = std::forward<Args>(args)), ...);
        return existing;
    } else if constexpr (std::is_move_assignable_v<T>) {
        existing = T(std::forward<Args>(args)...);
        return existing;
    } else {
        // Cannot be assigned: a new object in a new slot, with no membership change.
        return store.Replace(entity.index_, std::forward<Args>(args)...);
    }
}

template <class T>
T& World::Get(Entity entity) {
    RequireAlive(entity, "Get", ComponentKeyOf<T>());
    ComponentStore<T>* store = FindStore<T>();
    if (store == nullptr || !store->Has(entity.index_)) ThrowMissing(entity, ComponentKeyOf<T>());
    return store->Get(entity.index_);
}

template <class T>
T* World::TryGet(Entity entity) {
    if (!IsAlive(entity)) return nullptr;
    ComponentStore<T>* store = FindStore<T>();
    return store == nullptr ? nullptr : store->TryGet(entity.index_);
}

template <class T>
bool World::Has(Entity entity) const {
    if (!IsAlive(entity)) return false;
    const ComponentStore<T>* store = FindStore<T>();
    return store != nullptr && store->Has(entity.index_);
}

template <class T>
bool World::Remove(Entity entity) {
    if (!IsAlive(entity)) return false;
    ComponentStore<T>* store = FindStore<T>();
    if (store == nullptr || !store->Has(entity.index_)) return false;
    RemoveComponent(*store, entity.index_);
    return true;
}

inline bool Entity::IsAlive() const {
    return world_ != nullptr && world_->IsAlive(*this);
}

inline World& Entity::RequireWorld() const {
    if (world_ == nullptr) Detail::ThrowEcsMisuse("[World] component operation on a null entity");
    return *world_;
}

template <class T, class... Args>
T& Entity::Add(Args&&... args) const {
    return RequireWorld().template Add<T>(*this, std::forward<Args>(args)...);
}

template <class T, class... Args>
T& Entity::Set(Args&&... args) const {
    return RequireWorld().template Set<T>(*this, std::forward<Args>(args)...);
}

template <class T>
T& Entity::Get() const {
    return RequireWorld().template Get<T>(*this);
}

template <class T>
T* Entity::TryGet() const {
    return world_ == nullptr ? nullptr : world_->TryGet<T>(*this);
}

template <class T>
bool Entity::Has() const {
    return world_ != nullptr && world_->Has<T>(*this);
}

template <class T>
bool Entity::Remove() const {
    return world_ != nullptr && world_->Remove<T>(*this);
}

}  // namespace Platform
