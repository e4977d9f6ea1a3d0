#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Boosts: the manager and their saved state.
class BoostsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
