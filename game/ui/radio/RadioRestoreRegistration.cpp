/*
 * Registers the refill screen's component type and its screen entry, which places it in the alert
 * order and names its prefab; the path must follow the prefab if that moves.
 */
#include "game/ui/radio/RadioRestoreRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/radio/RadioRestoreScreen.h"

namespace Tarnwell::Game::UI {

void RadioRestoreRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<RadioRestoreScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::RadioRestore, "RadioRestore",
                    ZazeZode::Game::GameOrderKeys::AlertOrder,
                    "prefabs/screens/RadioRestoreScreen");
}

}  // namespace Tarnwell::Game::UI
