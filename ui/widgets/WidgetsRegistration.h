#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::UI {

// The widgets library's part of the program: its component classes.
class WidgetsRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::UI
