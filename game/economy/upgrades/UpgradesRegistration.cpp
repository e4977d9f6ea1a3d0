/*
 * Registers the upgrades manager together with the state its constructor resolves, so that one
 * registration call supplies both.
 */
#include "game/economy/upgrades/UpgradesRegistration.h"

#include "game/economy/upgrades/UpgradesManager.h"
#include "game/economy/upgrades/UpgradesState.h"

namespace Tarnwell::Game::Economy {

void UpgradesRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<UpgradesManager>().Type<UpgradesState>();
}

}  // namespace Tarnwell::Game::Economy
