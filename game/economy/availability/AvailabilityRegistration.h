#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Feature availability: the manager and its saved state.
class AvailabilityRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
