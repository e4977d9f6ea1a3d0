#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// The day timer: the manager and its saved state.
class DayTimerRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
