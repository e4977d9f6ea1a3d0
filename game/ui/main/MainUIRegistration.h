#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Main {

// The main screen's heads-up widgets: item and asset pictures, the item info panel with its
// timer, the energy panel with its alert; the currency group and the Pro panel of screens.
class MainUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Main
