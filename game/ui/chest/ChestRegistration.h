#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The chest screen and its reward list.
class ChestRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
