#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Energy restoration over time and the daily refills for ads, each with its saved state.
class RestorationRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
