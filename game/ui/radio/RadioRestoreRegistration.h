#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The refill screen of timed generators.
class RadioRestoreRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
