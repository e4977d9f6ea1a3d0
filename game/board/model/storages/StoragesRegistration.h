#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The board's storages: their saved state and the manager.
class StoragesRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
