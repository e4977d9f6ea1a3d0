/*
 * Lights a counter while a reward can be collected, looking first at the subscription and then at
 * the free store items. Init sets the value and then subscribes to whichever of the two managers
 * is present; each event leads to a full recount.
 */
#include "game/ui/bottombar/StoreCounterFeature.h"

#include "game/data/keys/OpenConditionKeys.h"

namespace Tarnwell::UI::BottomBar {

void StoreCounterFeature::Inject(Platform::IObjectResolver& resolver) {
    BaseBottomBarFeature::Inject(resolver);
    availabilityManager_ = resolver.ResolveOptional<Game::Economy::AvailabilityManager>();
    subscriptionManager_ = resolver.ResolveOptional<Game::Economy::SubscriptionManager>();
    subscriptionState_ = resolver.ResolveOptional<Game::Economy::SubscriptionState>();
    storeManager_ = resolver.ResolveOptional<Game::Economy::StoreManager>();
    storeConfig_ = resolver.ResolveOptional<ZazeZode::Game::StoreConfig>();
}

void StoreCounterFeature::Init(const ZazeZode::Core::ScreenKey& /*currentScreen*/) {
    UpdateCounter();
    if (subscriptionManager_) {
        Listen(subscriptionManager_->OnDailyRewardsStateChanged(), [this] { UpdateCounter(); });
    }
    if (storeManager_) {
        Listen(storeManager_->OnReceived(),
               [this](const std::shared_ptr<ZazeZode::Game::ShopItemData>&) { UpdateCounter(); });
    }
}

void StoreCounterFeature::UpdateCounter() {
    if (!availabilityManager_ ||
        !availabilityManager_->IsFeatureOpen(ZazeZode::Game::OpenConditionKeys::Stations)) {
        SetCounter(false);
        return;
    }
    // A missing subscription state counts as no reward. An active subscription whose daily reward
    // is already received gives false, and the store is searched instead.
    bool lit = subscriptionState_ && subscriptionState_->IsHaveSubscription() &&
               !subscriptionState_->DailyRewardReceived();
    if (!lit && storeConfig_ && storeManager_) {
        for (const auto& [id, item] : storeConfig_->AllCommonItems()) {
            if (!item || item->ShopItemType() != ZazeZode::Game::ShopItemType::Free) continue;
            const auto saved = storeManager_->GetItemSaveData(id);
            // An item needs save data to count: with none it is passed over, with Received false
            // it lights the counter, with Received true the search goes on.
            if (saved && !saved->Received) {
                lit = true;
                break;
            }
        }
    }
    SetCounter(lit);
}

}  // namespace Tarnwell::UI::BottomBar
