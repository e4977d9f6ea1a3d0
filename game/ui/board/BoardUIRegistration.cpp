/*
 * Puts StatInfoFactory into the registry, so that it can be resolved by its type.
 */
#include "game/ui/board/BoardUIRegistration.h"

#include "game/ui/board/StatInfoFactory.h"

namespace Tarnwell::Game::UI::Board {

void BoardUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<Factories::Stats::StatInfoFactory>();
}

}  // namespace Tarnwell::Game::UI::Board
