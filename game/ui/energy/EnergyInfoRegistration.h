#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Energy {

// The energy production screen with its sections, and the dog's information screen.
class EnergyInfoRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Energy
