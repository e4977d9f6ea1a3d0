#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The energy restore alert.
class EnergyRestoreRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
