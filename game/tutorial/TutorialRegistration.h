#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::UI::Tutorial {

// The arguments that the game's tutorial steps take from the design data.
class TutorialRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::UI::Tutorial
