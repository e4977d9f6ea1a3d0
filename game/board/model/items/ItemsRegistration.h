#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The board's items: a creator per kind, the factory, and the registry of items with its saved
// state.
class ItemsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
