/*
 * Builds a card for each boost entry of the store state and keeps the cards in step with the
 * boosts manager. CreateItems resolves an entry to its row and boost key, waits for the boost's
 * own prefab if it names one, and otherwise copies itemTemplate. Init subscribes to added boosts,
 * which reach the cards through UpdateItem. The handles of loaded prefabs stay in cachedItems_
 * until Clear, which runs before a rebuild and on destruction.
 */
#include "game/ui/store/BoostsContainer.h"

#include <utility>

#include "game/data/rewards/BoostReward.h"
#include "game/ui/store/BoostStoreItemParams.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace Tarnwell::Game::UI {

void BoostsContainer::Inject(Platform::IObjectResolver& resolver) {
    BaseItemsContainerOf::Inject(resolver);
    boostsManager_ = resolver.Resolve<Economy::BoostsManager>();
    boostsConfig_ = resolver.Resolve<ZazeZode::Game::BoostsConfig>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> BoostsContainer::Init() {
    // Shares ownership of the container for the length of the coroutine, since members are used
    // again after the wait.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Platform::Task<> start = BaseItemsContainerOf::Init();
    co_await std::move(start);
    if (ZazeZode::UI::ScreenDisposables* disposables = GetScreenDisposables()) {
        // The callback holds only a weak reference, so the subscription does not keep the
        // container alive, and it tests that reference before it touches this.
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        disposables->Disp().Add(
            boostsManager_->OnBoostAdded().Subscribe([this, weak](const std::string& id) {
                if (!weak.expired()) UpdateItem(id);
            }));
    }
}

void BoostsContainer::PostInit() {
    BaseItemsContainerOf::PostInit();
    // Not awaited: PostInit returns at once and the layout is rebuilt a frame later.
    Platform::Forget(RebuildLayoutNextFrame());
}

Platform::Task<> BoostsContainer::RebuildLayoutNextFrame() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Platform::Task<bool> frame = Platform::NextFrame();
    co_await std::move(frame);
    // The shared pointer keeps the object in memory, but the component may still have been
    // destroyed during the frame.
    if (IsDestroyed()) co_return;
    if (Platform::Node* general = generalContainer.Get()) {
        if (Platform::RectTransform* rect = general->GetRectTransform()) {
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

// The loop does not stop at the first match, so several cards of one boost would all refresh; an
// unknown id changes nothing.
void BoostsContainer::UpdateItem(const std::string& id) {
    for (BoostStoreItemController* card : Items()) {
        if (card->BoostId() == id) card->UpdateView();
    }
}

void BoostsContainer::Clear() {
    // The cards go first, then the handles of the prefabs they were copied from.
    DestroyItems();
    for (auto& [key, handle] : cachedItems_) handle.Release();
    cachedItems_.clear();
}

Platform::Task<> BoostsContainer::CreateItems() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // Clearing first keeps a second call from doubling the cards. It also runs before the checks
    // below, so a missing parent leaves the section empty.
    Clear();
    Platform::Node* parent = itemsParent.Get();
    std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
    if (parent == nullptr || !resolver) co_return;
    for (const Economy::StoreState::Item& entry : GetStoreState().BoostItems()) {
        std::shared_ptr<ZazeZode::Game::IShopItemData> row =
            GetStoreManager().GetItemDataForAll(entry->Id);
        const auto* boost =
            row ? dynamic_cast<const ZazeZode::Adapters::Modules::Economy::BoostReward*>(
                      row->MainReward().get())
                : nullptr;
        // An entry with no row, or whose main reward is not a boost, gets no card; the rest of the
        // list still runs.
        if (boost == nullptr) continue;
        ZazeZode::Game::BoostKey key = boost->BoostKey;
        std::shared_ptr<ZazeZode::Game::BoostData> data = boostsConfig_->Find(key.ToString());
        // The template is the default and is replaced only when a prefab has really loaded, so a
        // failed load falls back to it.
        const Platform::Node* original =
            itemTemplate.Get() ? &itemTemplate.Get()->GetNode() : nullptr;
        Platform::AssetHandle<Platform::Prefab> handle;
        std::shared_ptr<Platform::Prefab> prefab;
        if (data && data->ViewTemplate.IsSet() && assets_) {
            handle = assets_->LoadAsync<Platform::Prefab>(data->ViewTemplate);
            Platform::Task<std::shared_ptr<Platform::Prefab>> wait = handle.Wait();
            prefab = co_await std::move(wait);
            // The container may have been destroyed during the load, so nothing is added to it
            // after that.
            if (IsDestroyed()) co_return;
            if (prefab) original = &prefab->Root();
        }
        if (original == nullptr) continue;
        BoostStoreItemController* card = MakeCard(*original, *parent, *resolver);
        if (card == nullptr) continue;
        card->GetNode().SetName(entry->Id);
        card->Init(std::make_shared<const BoostStoreItemParams>(entry, key), {}, false);
        AddItem(card);
        // Moving the handle into the map lets it outlive this pass of the loop. One handle is kept
        // per boost key.
        if (handle.IsValid() && !cachedItems_.contains(key.ToString())) {
            cachedItems_.emplace(key.ToString(), std::move(handle));
        }
    }
}

}  // namespace Tarnwell::Game::UI
