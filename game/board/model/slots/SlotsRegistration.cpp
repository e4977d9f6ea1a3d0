/*
 * Registers the slots manager under its interface, along with the slots state it works on.
 */
#include "game/board/model/slots/SlotsRegistration.h"

#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/slots/SlotsState.h"

namespace Tarnwell::Game::Board {

void SlotsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<SlotsManager, ISlotsManager>().Type<SlotsState>();
}

}  // namespace Tarnwell::Game::Board
