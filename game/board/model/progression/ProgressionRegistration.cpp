/*
 * Registers the progression manager under its interface, together with the saved state, so that
 * both can be resolved by type.
 */
#include "game/board/model/progression/ProgressionRegistration.h"

#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/progression/ProgressionState.h"

namespace Tarnwell::Game::Board {

void ProgressionRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<ProgressionManager, IProgressionManager>().Type<ProgressionState>();
}

}  // namespace Tarnwell::Game::Board
