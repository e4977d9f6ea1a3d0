#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The item widgets that board views and heads-up panels share: a kind's stat rows
// (StatInfoFactory) and the stat row itself, the grade badge, a station's energy bar and the
// bunker's feed label.
class ItemsUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
