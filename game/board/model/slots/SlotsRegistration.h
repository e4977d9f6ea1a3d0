#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The board's slots: the manager and their saved state.
class SlotsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
