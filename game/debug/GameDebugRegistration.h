#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Debug {

// The game's part of the debug menu's template: its root page.
class GameDebugRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Debug
