/*
 * Registers the energy manager, also under the interface the board uses, together with the state
 * holding its amounts.
 */
#include "game/economy/energy/EnergyRegistration.h"

#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyState.h"

namespace Tarnwell::Game::Economy {

void EnergyRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<EnergyManager, IEnergyManager>().Type<EnergyState>();
}

}  // namespace Tarnwell::Game::Economy
