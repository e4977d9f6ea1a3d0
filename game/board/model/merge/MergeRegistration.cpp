/*
 * Registers MergeManager by its type alone; no instance is made or passed here.
 */
#include "game/board/model/merge/MergeRegistration.h"

#include "game/board/model/merge/MergeManager.h"

namespace Tarnwell::Game::Board {

void MergeRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<MergeManager>();
}

}  // namespace Tarnwell::Game::Board
