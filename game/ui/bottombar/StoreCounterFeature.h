#pragma once

#include <memory>

#include "game/data/store/StoreConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/economy/subscription/SubscriptionState.h"
#include "game/ui/bottombar/BaseBottomBarFeature.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::UI::BottomBar {

// Lit once the stations are open and the subscription's daily reward or a saved free store
// gift waits to be taken.
class StoreCounterFeature final : public BaseBottomBarFeature {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", StoreCounterFeature, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void Init(const ZazeZode::Core::ScreenKey& currentScreen) override;
    void UpdateCounter();

private:
    std::shared_ptr<Game::Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<Game::Economy::SubscriptionManager> subscriptionManager_;
    std::shared_ptr<Game::Economy::SubscriptionState> subscriptionState_;
    std::shared_ptr<Game::Economy::StoreManager> storeManager_;
    std::shared_ptr<const ZazeZode::Game::StoreConfig> storeConfig_;
};

}  // namespace Tarnwell::UI::BottomBar
