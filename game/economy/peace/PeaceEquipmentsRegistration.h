#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// The bunker's equipment: the manager and its saved state.
class PeaceEquipmentsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
