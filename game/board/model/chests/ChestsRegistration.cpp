/*
 * Registers the chests manager, also under its interface, and the state it works on.
 */
#include "game/board/model/chests/ChestsRegistration.h"

#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/chests/ChestsState.h"

namespace Tarnwell::Game::Board {

void ChestsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<ChestsManager, IChestsManager>().Type<ChestsState>();
}

}  // namespace Tarnwell::Game::Board
