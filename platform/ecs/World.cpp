#include "platform/ecs/World.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/ecs/FilterData.h"
#include "platform/log/Log.h"

namespace Platform {

namespace Detail {

void ThrowEcsMisuse(const std::string& message) {
    throw std::logic_error(message);
}

}  // namespace Detail

namespace {

std::string Describe(Entity entity) {
    return std::to_string(entity.Index()) + "." + std::to_string(entity.Generation());
}

void SortUnique(std::vector<ComponentKey>& keys) {
    std::sort(keys.begin(), keys.end(), std::less<ComponentKey>());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

}  // namespace

World::World() = default;

World::~World() {
    disposed_ = true;
    if (!tornDown_) Teardown();
}

Entity World::CreateEntity() {
    if (disposed_) Detail::ThrowEcsMisuse("[World] CreateEntity in a disposed world");
    std::uint32_t index = 0;
    if (!freeIndices_.empty()) {
        index = freeIndices_.back();
        freeIndices_.pop_back();
    } else {
        if (slots_.size() >= std::numeric_limits<std::uint32_t>::max())
            Detail::ThrowEcsMisuse("[World] too many entities");
        slots_.emplace_back();
        // Every index can be free at once, so removing an entity never allocates.
        freeIndices_.reserve(slots_.capacity());
        index = static_cast<std::uint32_t>(slots_.size() - 1);
    }
    Slot& slot = slots_[index];
    slot.alive = true;
    slot.serial = nextSerial_++;
    ++aliveCount_;
    for (Detail::FilterData* filter : filtersOfAll_) {
        if (filter->Matches(index)) filter->Insert({slot.serial, index, slot.generation});
    }
    return Entity(this, index, slot.generation);
}

bool World::RemoveEntity(Entity entity) {
    if (!IsAlive(entity)) return false;
    const std::uint32_t index = entity.index_;
    // Dead first: a destructor that calls back sees the entity as removed.
    slots_[index].alive = false;
    ++slots_[index].generation;
    --aliveCount_;
    for (Detail::FilterData* filter : filtersOfAll_) filter->Erase(slots_[index].serial);
    // By index: a component's destructor may add stores.
    for (std::size_t i = 0; i < stores_.size(); ++i) {
        if (stores_[i]->Has(index)) RemoveComponent(*stores_[i], index);
    }
    // An index whose generation is spent is never reused, so no old handle can match again.
    if (slots_[index].generation != std::numeric_limits<std::uint32_t>::max()) {
        freeIndices_.push_back(index);
    }
    return true;
}

ComponentStoreBase& World::StoreFor(ComponentKey key) {
    if (ComponentStoreBase* store = storeTable_.Find(key)) return *store;
    std::unique_ptr<ComponentStoreBase> created = key->createStore();
    ComponentStoreBase& store = *created;
    stores_.push_back(std::move(created));
    storeTable_.Insert(key, &store);
    return store;
}

void World::SyncFilters(ComponentStoreBase& store, std::uint32_t index) {
    const Slot& slot = slots_[index];
    for (Detail::FilterData* filter : store.Filters()) {
        if (slot.alive && filter->Matches(index)) {
            filter->Insert({slot.serial, index, slot.generation});
        } else {
            filter->Erase(slot.serial);
        }
    }
}

void World::RemoveComponent(ComponentStoreBase& store, std::uint32_t index) {
    const std::uint32_t slot = store.Detach(index);
    SyncFilters(store, index);
    store.DestroySlot(slot);
}

Filter World::BuildFilter(std::vector<ComponentKey> include, std::vector<ComponentKey> exclude) {
    if (disposed_) Detail::ThrowEcsMisuse("[World] CreateFilter in a disposed world");
    SortUnique(include);
    SortUnique(exclude);
    for (ComponentKey key : include) {
        if (std::binary_search(exclude.begin(), exclude.end(), key, std::less<ComponentKey>())) {
            Detail::ThrowEcsMisuse("[World] filter both includes and excludes " + key->describe());
        }
    }
    for (const std::unique_ptr<Detail::FilterData>& filter : filters_) {
        if (filter->HasRule(include, exclude)) return Filter(this, filter.get());
    }
    std::vector<ComponentStoreBase*> includeStores;
    std::vector<ComponentStoreBase*> excludeStores;
    for (ComponentKey key : include) includeStores.push_back(&StoreFor(key));
    for (ComponentKey key : exclude) excludeStores.push_back(&StoreFor(key));
    auto filter = std::make_unique<Detail::FilterData>(
        std::move(include), std::move(exclude), std::move(includeStores), std::move(excludeStores));
    std::vector<Detail::FilterEntry> members;
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (slot.alive && filter->Matches(index)) {
            members.push_back({slot.serial, index, slot.generation});
        }
    }
    std::sort(members.begin(), members.end(),
              [](const Detail::FilterEntry& a, const Detail::FilterEntry& b) {
                  return a.serial < b.serial;
              });
    for (const Detail::FilterEntry& member : members) filter->Insert(member);

    Detail::FilterData* data = filter.get();
    filters_.push_back(std::move(filter));
    for (ComponentStoreBase* store : data->Stores()) store->Filters().push_back(data);
    if (data->IncludesNothing()) filtersOfAll_.push_back(data);
    return Filter(this, data);
}

void World::RegisterFeature(std::unique_ptr<UpdateFeature> feature, int order) {
    if (feature == nullptr) Detail::ThrowEcsMisuse("[World] RegisterFeature with no feature");
    if (disposed_) Detail::ThrowEcsMisuse("[World] RegisterFeature in a disposed world");
    if (feature->World() != nullptr)
        Detail::ThrowEcsMisuse("[World] RegisterFeature with a feature already registered");
    UpdateFeature& registered = *feature;
    registered.Attach(this);
    // Entered before Initialize runs, so a world disposed by Initialize still disposes it.
    pendingFeatures_.push_back({order, std::move(feature)});
    registered.Initialize();
    if (updateDepth_ == 0 && !disposed_) InsertPendingFeatures();
}

void World::InsertPendingFeatures() {
    for (FeatureEntry& entry : pendingFeatures_) {
        auto at = std::upper_bound(
            features_.begin(), features_.end(), entry.order,
            [](int order, const FeatureEntry& other) { return order < other.order; });
        features_.insert(at, std::move(entry));
    }
    pendingFeatures_.clear();
}

void World::Update(float deltaTime) {
    if (disposed_) return;
    if (updateDepth_ == 0 && !pendingFeatures_.empty()) InsertPendingFeatures();
    ++updateDepth_;
    try {
        // By index: the vector stays put during an update (registrations wait), but a
        // nested update or a dispose may run from inside any system.
        for (std::size_t i = 0; i < features_.size() && !disposed_; ++i) {
            features_[i].feature->Update(deltaTime);
        }
    } catch (...) {
        --updateDepth_;
        throw;
    }
    --updateDepth_;
    if (updateDepth_ > 0) return;
    if (disposed_) {
        if (!tornDown_) Teardown();
    } else if (!pendingFeatures_.empty()) {
        InsertPendingFeatures();
    }
}

void World::Dispose() {
    disposed_ = true;
    if (updateDepth_ == 0 && !tornDown_) Teardown();
}

void World::Teardown() {
    tornDown_ = true;
    std::vector<FeatureEntry> features = std::move(features_);
    for (FeatureEntry& entry : pendingFeatures_) features.push_back(std::move(entry));
    pendingFeatures_.clear();
    for (FeatureEntry& entry : features) entry.feature->DisposeSystems();
    for (const std::unique_ptr<Detail::FilterData>& filter : filters_) filter->Clear();
    // Stores and filters stay, empty, so that handles can still be tested.
    for (std::size_t i = 0; i < stores_.size(); ++i) stores_[i]->Clear();
    aliveCount_ = 0;
    features.clear();
}

void World::ThrowNotAlive(Entity entity, const char* operation, ComponentKey key) const {
    const std::string what = entity.IsNull()         ? "a null entity"
                             : entity.world_ != this ? "an entity of another world"
                             : disposed_             ? "an entity of a disposed world"
                                                     : "removed entity " + Describe(entity);
    Detail::ThrowEcsMisuse("[World] " + std::string(operation) + "<" + key->describe() + "> on " +
                           what);
}

void World::ThrowMissing(Entity entity, ComponentKey key) {
    Detail::ThrowEcsMisuse("[World] Get<" + key->describe() + ">: entity " + Describe(entity) +
                           " has no such component");
}

}  // namespace Platform
