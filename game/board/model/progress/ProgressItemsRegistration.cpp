/*
 * Adds the progress items manager, listed with the day-update and progress-items interfaces, and
 * its state to the registry passed in.
 */
#include "game/board/model/progress/ProgressItemsRegistration.h"

#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progress/ProgressItemsState.h"

namespace Tarnwell::Game::Board {

void ProgressItemsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<ProgressItemsManager, Economy::IDayUpdatable, IProgressItemsManager>()
        .Type<ProgressItemsState>();
}

}  // namespace Tarnwell::Game::Board
