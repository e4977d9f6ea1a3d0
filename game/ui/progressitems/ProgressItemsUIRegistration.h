#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The list of the board's enemies and visitors and the description of one.
class ProgressItemsUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
