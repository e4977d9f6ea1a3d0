/*
 * Registers the manager with its interface together with the state, which the manager's
 * constructor resolves and therefore needs in the container.
 */
#include "game/economy/availability/AvailabilityRegistration.h"

#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/availability/AvailabilityState.h"

namespace Tarnwell::Game::Economy {

void AvailabilityRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<AvailabilityManager, IAvailabilityManager>().Type<AvailabilityState>();
}

}  // namespace Tarnwell::Game::Economy
