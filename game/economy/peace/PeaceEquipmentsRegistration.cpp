/*
 * Adds the bunker equipment's manager and its saved state to the registry in one chained call,
 * manager first.
 */
#include "game/economy/peace/PeaceEquipmentsRegistration.h"

#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/economy/peace/PeaceEquipmentsState.h"

namespace Tarnwell::Game::Economy {

void PeaceEquipmentsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<PeaceEquipmentsManager>().Type<PeaceEquipmentsState>();
}

}  // namespace Tarnwell::Game::Economy
