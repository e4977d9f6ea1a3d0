#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The board's enemies and merchants: the manager, renewed every day, and their saved state.
class ProgressItemsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
