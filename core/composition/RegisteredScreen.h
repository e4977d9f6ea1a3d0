#pragma once

#include <string>

#include "core/keys/OrderKey.h"
#include "core/keys/ScreenKey.h"

namespace ZazeZode::Core {

// A screen a folder adds: its key, its title, the order (display layer) it stands in and the
// address of its prefab, loaded on first show.
struct RegisteredScreen {
    ScreenKey Key;
    std::string Title;
    OrderKey Order;
    std::string Address;
};

// A display layer, by key and title (which names its canvas).
struct RegisteredOrder {
    OrderKey Key;
    std::string Title;
};

}  // namespace ZazeZode::Core
