/*
 * Makes the items interactions manager known to the registry.
 */
#include "game/board/model/interactions/InteractionsRegistration.h"

#include "game/board/model/interactions/ItemsInteractionsManager.h"

namespace Tarnwell::Game::Board {

void InteractionsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<ItemsInteractionsManager>();
}

}  // namespace Tarnwell::Game::Board
