#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The bunker's score and levels: the manager and its saved state.
class ProgressionRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
