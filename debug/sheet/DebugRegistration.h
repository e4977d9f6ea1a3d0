#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::Debug {

// The components a debug menu's template may name: the sheet, the menu's scope, the pages
// initializer and the module's controller.
class DebugRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::Debug
