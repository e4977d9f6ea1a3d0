#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::UI {

// The screens library's part of the program: its component classes, the framework's display
// layers (lowest first) and its two screens, the error alert and the notification.
class ScreensRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::UI
