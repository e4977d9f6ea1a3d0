#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The board's countdowns: item timers and the radio's restoration, each with its saved state.
class TimersRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
