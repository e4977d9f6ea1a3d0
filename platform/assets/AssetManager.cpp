#include "platform/assets/AssetManager.h"

#include <algorithm>
#include <map>

#include "platform/async/ExceptionMessage.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("AssetManager");

}  // namespace

// Shared with the handles (weakly), so a handle released after the manager is gone is safe.
class AssetManager::Store final : public Internal::IAssetSlotOwner {
public:
    using Key = std::pair<std::string, std::type_index>;

    std::shared_ptr<Internal::AssetSlot> Find(const Key& key) const {
        const auto found = slots_.find(key);
        return found == slots_.end() ? nullptr : found->second;
    }
    void Insert(const Key& key, std::shared_ptr<Internal::AssetSlot> slot) {
        slot->cached = true;
        slots_[key] = std::move(slot);
    }
    void Uncache(const std::shared_ptr<Internal::AssetSlot>& slot) {
        if (!slot->cached) return;
        slot->cached = false;
        slots_.erase(Key{slot->address, slot->type});
    }
    void ReleaseSlot(const std::shared_ptr<Internal::AssetSlot>& slot) override {
        if (--slot->refCount > 0) return;
        Uncache(slot);
        // A finished asset is dropped with its last claim; a running load drops it on arrival.
        slot->value.reset();
    }
    std::size_t Size() const { return slots_.size(); }

private:
    std::map<Key, std::shared_ptr<Internal::AssetSlot>> slots_;
};

namespace {

void Fail(Internal::AssetSlot& slot, std::string error) {
    slot.status = AssetLoadStatus::Failed;
    slot.error = std::move(error);
    Log::Error(kTag + slot.error);
}

}  // namespace

Task<void> AssetManager::RunLoad(std::weak_ptr<Store> store,
                                 std::shared_ptr<Internal::AssetSlot> slot,
                                 std::function<Task<std::shared_ptr<void>>(AssetEntry)> load,
                                 AssetEntry entry) {
    std::shared_ptr<void> value;
    std::string error;
    try {
        value = co_await load(entry);
        if (!value) error = "the loader gave nothing";
    } catch (...) {
        error = Internal::ExceptionMessage(std::current_exception());
    }
    if (!error.empty()) {
        Fail(*slot, "Cannot load " + entry.Address + " (" + entry.Path.string() + "): " + error);
        if (std::shared_ptr<Store> alive = store.lock()) alive->Uncache(slot);
    } else {
        slot->status = AssetLoadStatus::Succeeded;
        if (slot->refCount > 0) slot->value = std::move(value);
    }
    slot->done.TrySetResult();
}

AssetManager::AssetManager(AssetCatalogue catalogue)
    : AssetManager(std::make_shared<const AssetCatalogue>(std::move(catalogue))) {}

AssetManager::AssetManager(std::shared_ptr<const AssetCatalogue> catalogue)
    : catalogue_(catalogue ? std::move(catalogue) : std::make_shared<const AssetCatalogue>()),
      store_(std::make_shared<Store>()) {}

AssetManager::~AssetManager() {
    // Instances go first, newest first, while their loads are still held.
    while (!instances_.empty()) {
        TrackedInstance last = std::move(instances_.back());
        instances_.pop_back();
        last.release();
    }
}

bool AssetManager::Accepts(const ErasedLoader& loader, const AssetEntry& entry) {
    const std::vector<std::string>& names = loader.typeNames;
    return entry.Type.empty() || std::find(names.begin(), names.end(), entry.Type) != names.end();
}

bool AssetManager::Loadable(std::string_view key, std::type_index type) const {
    const AssetEntry* entry = catalogue_->Find(key);
    const auto loader = loaders_.find(type);
    return entry != nullptr && loader != loaders_.end() && Accepts(loader->second, *entry);
}

std::shared_ptr<Internal::AssetClaim> AssetManager::Claim(std::string_view key,
                                                          std::type_index type) {
    auto claim = std::make_shared<Internal::AssetClaim>();
    claim->owner = store_;
    const AssetEntry* entry = catalogue_->Find(key);
    const auto loader = loaders_.find(type);
    const std::string address = entry ? entry->Address : std::string(key);
    if (entry == nullptr || loader == loaders_.end() || !Accepts(loader->second, *entry)) {
        // A failed slot of its own: nothing is cached for it.
        claim->slot = std::make_shared<Internal::AssetSlot>(address, type);
        claim->slot->refCount = 1;
        if (entry == nullptr) {
            Fail(*claim->slot, "No asset with the key '" + std::string(key) + "'");
        } else if (loader == loaders_.end()) {
            Fail(*claim->slot, "No loader for the type asked for " + address);
        } else {
            Fail(*claim->slot, address + " is of the type " + entry->Type +
                                   ", which this kind of asset cannot be loaded from");
        }
        claim->slot->done.TrySetResult();
        return claim;
    }
    const Store::Key slotKey{address, type};
    std::shared_ptr<Internal::AssetSlot> slot = store_->Find(slotKey);
    if (slot) {
        ++slot->refCount;
        claim->slot = std::move(slot);
        return claim;
    }
    slot = std::make_shared<Internal::AssetSlot>(address, type);
    slot->refCount = 1;
    store_->Insert(slotKey, slot);
    claim->slot = slot;
    // Detached: the slot's completion source tells the handles when it ends.
    Forget(RunLoad(store_, slot, loader->second.load, *entry));
    return claim;
}

bool AssetManager::ReleaseInstance(const void* instance) {
    const auto found = std::find_if(
        instances_.begin(), instances_.end(),
        [instance](const TrackedInstance& tracked) { return tracked.instance == instance; });
    if (instance == nullptr || found == instances_.end()) return false;
    TrackedInstance released = std::move(*found);
    instances_.erase(found);
    released.release();
    return true;
}

std::size_t AssetManager::CachedLoadCount() const {
    return store_->Size();
}

int AssetManager::ClaimCount(std::string_view key) const {
    int count = 0;
    const AssetEntry* entry = catalogue_->Find(key);
    if (entry == nullptr) return 0;
    for (const auto& [type, loader] : loaders_) {
        if (std::shared_ptr<Internal::AssetSlot> slot = store_->Find({entry->Address, type})) {
            count += slot->refCount;
        }
    }
    return count;
}

}  // namespace Platform
