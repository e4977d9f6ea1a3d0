#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::UI::BottomBar {

// The bottom bar of the main screens: its buttons, their locks and their counters.
class BottomBarRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::UI::BottomBar
