/*
 * Turns drop requests into bursts of flying views and reports when a whole burst has arrived. A
 * request opens a burst, takes views from the pool of its template and starts their flights;
 * Update then advances them on each frame. Arrived, skipped and destroyed views all count through
 * Deliver, which calls OnAllDelivered after the last. That callback may ask for new drops or a
 * clear, so the lists can change during any Deliver.
 */
#include "game/economy/drops/DropItemsController.h"

#include <algorithm>

#include "game/economy/drops/BaseDropItem.h"
#include "game/economy/drops/DropItemPool.h"
#include "game/economy/drops/DropItemsManager.h"
#include "game/economy/drops/DropItemsModuleConfig.h"
#include "platform/canvas/Canvas.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::DropItems {

namespace {
const std::string kTag = Platform::LogTag("DropItemsController");
}

DropItemsController::DropItemsController() {
    spawned_.reserve(64);
    arrived_.reserve(64);
    bursts_.reserve(8);
}

DropItemsController::~DropItemsController() = default;

void DropItemsController::VisitFields(Platform::FieldVisitor& fields) {
    fields("canvas", canvas)("rootItems", rootItems);
    fields("uiPrefabIconDropItem", uiPrefabIconDropItem);
}

void DropItemsController::Inject(Platform::IObjectResolver& resolver) {
    // Keeps a resolver that is already set; the overload below replaces it.
    if (!resolver_) resolver_ = &resolver;
}

void DropItemsController::Inject(DropItemsManager& manager,
                                 std::shared_ptr<DropItemsModuleConfig> config,
                                 Platform::IObjectResolver* resolver) {
    resolver_ = resolver;
    // A canvas assigned in the fields wins over the one on this node.
    if (!canvas) canvas = GetNode().GetComponent<Platform::Canvas>();
    if (Platform::Canvas* own = canvas.Get(); own != nullptr && config) {
        own->SetSortingOrder(config->SortOrder);
    }
    dropRequests_ = manager.OnDropRequests().Subscribe(
        [this](DropItemsRequest* request) { OnDropRequest(request); });
    clearRequests_ = manager.OnClearRequests().Subscribe([this] { ClearAll(); });
}

Platform::Node& DropItemsController::RootItems() {
    if (Platform::Node* root = rootItems.Get()) return *root;
    return GetNode();
}

const DropItemPool* DropItemsController::FindPool(const BaseDropItem& itemTemplate) const {
    for (const std::unique_ptr<DropItemPool>& pool : pools_) {
        // Stale pools are passed over here and removed at the next GetItem.
        if (pool->Template() == &itemTemplate && !pool->Stale()) return pool.get();
    }
    return nullptr;
}

void DropItemsController::OnDropRequest(DropItemsRequest* request) {
    if (request == nullptr || request->Result == nullptr) return;
    DropItem(request->Data, request->RootItems, *request->Result);
}

void DropItemsController::DropItem(const std::shared_ptr<IDropItemData>& data, Platform::Node* root,
                                   std::vector<BaseDropItem*>& result) {
    // Emptied before the data is checked, so a request without data does not leave old views in
    // the caller's list.
    result.clear();
    if (!data) return;
    // The defaults are written into the data itself, so they stay there if the caller uses the
    // same object again.
    if (data->RootItems() == nullptr) data->SetRootItems(&RootItems());
    if (data->Prefab() == nullptr && uiPrefabIconDropItem) {
        data->SetPrefab(uiPrefabIconDropItem.Get());
    }
    // A negative count becomes zero, and the step then avoids a division by zero.
    const int count = std::max(0, data->SpawnCount());
    const float step = count > 0 ? data->TimeSpawn() / static_cast<float>(count) : 0.0f;
    Platform::Node* parent = root != nullptr ? root : data->RootItems();
    const int burst = OpenBurst(data, count);
    // Slots follow the item index; one whose view could not be made stays null.
    result.resize(static_cast<std::size_t>(count), nullptr);
    int skipped = 0;
    for (int i = 0; i < count; ++i) {
        BaseDropItem* itemTemplate = data->Prefab();
        BaseDropItem* item = nullptr;
        if (itemTemplate == nullptr) {
            Platform::Log::Error(kTag + "DropItemsManager Prefab is null");
        } else {
            item = GetItem(*itemTemplate, parent);
        }
        if (item == nullptr) {
            ++skipped;
            continue;
        }
        item->InjectData(data);
        item->SetBurst(burst);
        // The two delays add up to TimeSpawn for each item. With TimeSpawn 1 and 4 items the step
        // is 0.25: item 0 gets 0 and 1, item 3 gets 0.75 and 0.25.
        item->GetSequence(i, step * static_cast<float>(i), step * static_cast<float>(count - i));
        spawned_.push_back(Flying{Platform::ComponentRef<BaseDropItem>(item), burst, item->Pool()});
        result[static_cast<std::size_t>(i)] = item;
    }
    // Items that never flew count as arrived, so the burst still reports its end.
    for (int i = 0; i < skipped; ++i) Deliver(burst);
    // An empty burst has no item to report its end, so it is closed here.
    if (count == 0) Deliver(burst);
}

BaseDropItem* DropItemsController::GetItem(BaseDropItem& itemTemplate, Platform::Node* root) {
    // Must come before the search, or a stale pool of the same template could be picked again.
    std::erase_if(pools_, [](const std::unique_ptr<DropItemPool>& pool) { return pool->Stale(); });
    auto found = std::find_if(pools_.begin(), pools_.end(),
                              [&](const auto& pool) { return pool->Template() == &itemTemplate; });
    DropItemPool* pool = nullptr;
    if (found != pools_.end()) {
        pool = found->get();
    } else {
        // The template is injected and initialised once per pool, before the first copy is taken
        // from it.
        if (resolver_ != nullptr) Platform::InjectHierarchy(itemTemplate.GetNode(), *resolver_);
        itemTemplate.Init();
        pools_.push_back(
            std::make_unique<DropItemPool>(itemTemplate, RootItems(), resolver_,
                                           [this](BaseDropItem& item) { OnItemDestroyed(&item); }));
        pool = pools_.back().get();
    }
    BaseDropItem* item = pool->Get();
    if (item == nullptr) {
        Platform::Log::Error(kTag + "Can't get item " + itemTemplate.GetNode().Name());
        return nullptr;
    }
    // The pool makes its views under RootItems; a request with another parent moves them there for
    // the flight.
    if (root != nullptr && item->GetNode().Parent() != root) item->GetNode().SetParent(root, false);
    return item;
}

// Returns the slot's index as the burst number. Views hold that number, so slots are reused and
// never erased: with burst 1 of 0, 1 and 2 finished, the next burst becomes 1.
int DropItemsController::OpenBurst(const std::shared_ptr<IDropItemData>& data, int total) {
    auto free =
        std::find_if(bursts_.begin(), bursts_.end(), [](const Burst& b) { return !b.used; });
    if (free == bursts_.end()) {
        bursts_.emplace_back();
        free = bursts_.end() - 1;
    }
    free->data = data;
    free->total = total;
    free->delivered = 0;
    free->used = true;
    return static_cast<int>(free - bursts_.begin());
}

void DropItemsController::Deliver(int burst) {
    if (burst < 0 || burst >= static_cast<int>(bursts_.size())) return;
    Burst& entry = bursts_[static_cast<std::size_t>(burst)];
    if (!entry.used) return;
    ++entry.delivered;
    // A total of 0 is treated as 1, so the single Deliver for an empty burst ends it. With a total
    // of 3, the third call goes on.
    if (entry.delivered < std::max(entry.total, 1)) return;
    // The data is moved out and the slot freed before the callback, which may open a burst: that
    // could take this slot, or grow the vector and leave entry dangling.
    std::shared_ptr<IDropItemData> data = std::move(entry.data);
    entry = Burst();
    if (data && data->OnAllDelivered()) data->OnAllDelivered()();
}

void DropItemsController::Tick(double unscaledSeconds) {
    // Arrivals are collected first and delivered after the loop, so their callbacks do not change
    // the list while it is being walked.
    arrived_.clear();
    for (std::size_t i = 0; i < spawned_.size();) {
        BaseDropItem* item = spawned_[i].item.Get();
        if (item == nullptr || item->GetNode().IsDestroyed()) {
            // Forget erases the entry, so the index stays where it is for the one that moved up.
            Forget(i, true);
            continue;
        }
        if (item->Advance(unscaledSeconds)) arrived_.push_back(item);
        ++i;
    }
    for (BaseDropItem* item : arrived_) {
        // A callback of an earlier arrival may have cleared everything.
        const Platform::ComponentRef<BaseDropItem> ref(item);
        auto found = std::find_if(spawned_.begin(), spawned_.end(),
                                  [&](const Flying& flying) { return flying.item == ref; });
        if (found == spawned_.end()) continue;
        // The callback may change spawned_ and invalidate found, so Release searches for the view
        // again.
        Deliver(found->burst);
        Release(*item);
    }
}

void DropItemsController::Forget(std::size_t index, bool destroyed) {
    // Copied, because the entry is erased before its pool and burst are used.
    const Flying flying = spawned_[index];
    spawned_.erase(spawned_.begin() + static_cast<std::ptrdiff_t>(index));
    if (!destroyed) return;
    // A view destroyed in flight still ends its share of the burst; its pool is replaced.
    for (const std::unique_ptr<DropItemPool>& pool : pools_) {
        // The pool is compared by address only, since it may have been removed while the view was
        // flying.
        if (pool.get() == flying.pool) pool->MarkStale();
    }
    Deliver(flying.burst);
}

void DropItemsController::Release(BaseDropItem& item) {
    const Platform::ComponentRef<BaseDropItem> ref(&item);
    auto found = std::find_if(spawned_.begin(), spawned_.end(),
                              [&](const Flying& flying) { return flying.item == ref; });
    // Taken off the list before Dispose, whose observers then no longer find it among the flying
    // ones.
    if (found != spawned_.end()) spawned_.erase(found);
    item.Dispose();
}

// Sends every flying view back and drops all bursts without calling OnAllDelivered.
void DropItemsController::ClearAll() {
    std::vector<Flying> items;
    // Walks a separate list, so an observer of OnReleaseItem cannot disturb the loop; swapping
    // back afterwards keeps the reserved space.
    items.swap(spawned_);
    for (const Flying& flying : items) {
        if (BaseDropItem* item = flying.item.Get()) item->Dispose();
    }
    items.clear();
    spawned_.swap(items);
    // Slots are reset, not removed, and are free for the next OpenBurst.
    for (Burst& burst : bursts_) burst = Burst();
}

void DropItemsController::OnItemDestroyed(BaseDropItem* item) {
    const Platform::ComponentRef<BaseDropItem> ref(item);
    for (std::size_t i = 0; i < spawned_.size(); ++i) {
        // An entry whose reference is already dead matches too. A spare view is not listed, so its
        // destruction normally ends no burst share.
        if (spawned_[i].item == ref || spawned_[i].item.Get() == nullptr) {
            Forget(i, true);
            return;
        }
    }
}

void DropItemsController::Update(const Platform::FrameTime& time) {
    // Unscaled time keeps flights moving while game time is slowed or stopped.
    Tick(time.unscaledDeltaTime);
}

void DropItemsController::OnDestroy() {
    // Requests are cut off first, so none can start a flight during the teardown. ClearAll needs
    // the pools alive to return the views; clearing the pools then destroys them as spares.
    dropRequests_ = Platform::Disposable();
    clearRequests_ = Platform::Disposable();
    ClearAll();
    pools_.clear();
}

}  // namespace ZazeZode::Modules::DropItems
