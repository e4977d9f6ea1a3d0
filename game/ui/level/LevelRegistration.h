#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The bunker's level-up and level-info alerts and their progress bar.
class LevelRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
