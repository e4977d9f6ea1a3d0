/*
 * Registers the energy restore screen's component type and declares the screen itself.
 */
#include "game/ui/energyrestore/EnergyRestoreRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/energyrestore/EnergyRestoreScreen.h"

namespace Tarnwell::Game::UI {

void EnergyRestoreRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<EnergyRestoreScreen>();
    // Ties the screen's key to its prefab and places it in the alert order, like the energy
    // information screens.
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::EnergyRestore, "EnergyRestore",
                    ZazeZode::Game::GameOrderKeys::AlertOrder,
                    "prefabs/screens/EnergyRestoreScreen");
}

}  // namespace Tarnwell::Game::UI
