/*
 * Adds the chest screen to the registry in two steps: the component types its code consists of,
 * then the screen entry that ties its key to an order and a prefab path.
 */
#include "game/ui/chest/ChestRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/chest/ChestScreen.h"
#include "game/ui/chest/RewardsController.h"

namespace Tarnwell::Game::UI {

void ChestRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<RewardsController>().Component<ChestScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::MainOrder::Chest, "Chest",
                    ZazeZode::Game::GameOrderKeys::MainOrder, "prefabs/screens/ChestScreen");
}

}  // namespace Tarnwell::Game::UI
