#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The creators of granted rewards' icons and the cache of where they land.
class DropsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
