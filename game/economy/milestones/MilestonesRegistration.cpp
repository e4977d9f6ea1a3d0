/*
 * Lists the manager and its state together, because the manager's constructor resolves the state
 * from the container.
 */
#include "game/economy/milestones/MilestonesRegistration.h"

#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/MilestoneState.h"

namespace Tarnwell::Game::Economy {

void MilestonesRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<MilestoneManager>().Type<MilestoneState>();
}

}  // namespace Tarnwell::Game::Economy
