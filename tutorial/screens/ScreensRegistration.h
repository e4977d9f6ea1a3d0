#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The tutorial overlay, its parts, and the framework's hand and character views.
class ScreensRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
