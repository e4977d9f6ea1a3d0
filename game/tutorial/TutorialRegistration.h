#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::UI::Tutorial {

// The game's part of the tutorial: the arguments its steps take from the design data, the
// screens' tutorial action components, and its tasks, conditions and screen actions, handed
// to the tutorial module through GameTutorialTypes.
class TutorialRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::UI::Tutorial
