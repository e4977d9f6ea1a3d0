#pragma once

#include <string>

#include "core/keys/OrderKey.h"

namespace ZazeZode::UI {

// One display layer of the screen system.
struct OrderElement {
    Core::OrderKey Key;
    // Names the order's canvas instance and its key constant.
    std::string Title;
};

}  // namespace ZazeZode::UI
