#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Research upgrades: the manager and their saved state.
class UpgradesRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
