/*
 * Registers the card and the alert as components, then ties the ProRewards screen key to its
 * prefab path, the key that ProItemController passes to ShowScreen.
 */
#include "game/ui/pro/ProRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/pro/ProItemController.h"
#include "game/ui/pro/ProRewardsScreen.h"

namespace Tarnwell::Game::UI {

void ProRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<ProItemController>().Component<ProRewardsScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::ProRewards, "ProRewards",
                    ZazeZode::Game::GameOrderKeys::AlertOrder, "prefabs/screens/ProRewardsScreen");
}

}  // namespace Tarnwell::Game::UI
