#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The store screen, its tab bar, containers and cards.
class StoreRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
