#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Peace {

// The bunker-equipment screens, their cards and card parts.
class PeaceRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Peace
