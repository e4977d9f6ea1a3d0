#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// The store: its saved state and the manager of its daily items and goods.
class StoreRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
