#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// The bunker's milestones: the manager and their saved state.
class MilestonesRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
