#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Main {

// The main screen's heads-up widgets: item pictures, stat rows, the grade badge, the item
// info panel with its timer, the bunker's feed label, and the energy panel with its alert.
class MainUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Main
