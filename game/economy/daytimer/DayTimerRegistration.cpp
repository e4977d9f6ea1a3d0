/*
 * Registers the day timer's manager together with the state that its constructor resolves; without
 * the state the manager has nothing to count in.
 */
#include "game/economy/daytimer/DayTimerRegistration.h"

#include "game/economy/daytimer/DayTimerManager.h"
#include "game/economy/daytimer/DayTimerState.h"

namespace Tarnwell::Game::Economy {

void DayTimerRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<DayTimerManager>().Type<DayTimerState>();
}

}  // namespace Tarnwell::Game::Economy
