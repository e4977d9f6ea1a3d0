/*
 * Makes the two ad button components and the confirmation screen known to the registry, and ties
 * the ConfirmAds key, in the alert order, to the prefab path the screen is built from.
 */
#include "game/ui/ads/AdsButtonsRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/ads/AdsButton.h"
#include "game/ui/ads/ConfirmAdsScreen.h"
#include "game/ui/ads/LimitedAdsButton.h"

namespace Tarnwell::Game::UI {

void AdsButtonsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<AdsButton>().Component<LimitedAdsButton>().Component<ConfirmAdsScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::ConfirmAds, "ConfirmAds",
                    ZazeZode::Game::GameOrderKeys::AlertOrder, "prefabs/screens/ConfirmAdsScreen");
}

}  // namespace Tarnwell::Game::UI
