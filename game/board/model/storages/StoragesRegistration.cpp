/*
 * Registers the storages' state and manager in one call, since the manager resolves the state in
 * its constructor.
 */
#include "game/board/model/storages/StoragesRegistration.h"

#include "game/board/model/storages/StoragesManager.h"
#include "game/board/model/storages/StoragesState.h"

namespace Tarnwell::Game::Board {

void StoragesRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<StoragesState>().Type<StoragesManager, IStoragesManager>();
}

}  // namespace Tarnwell::Game::Board
