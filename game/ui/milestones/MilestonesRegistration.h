#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The milestones screen, its slots and their reward views.
class MilestonesRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
