#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Energies: the manager and their saved state.
class EnergyRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
