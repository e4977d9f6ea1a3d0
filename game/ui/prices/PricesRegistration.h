#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The price widgets and the view adapters of the board's and the economy's reward kinds.
class PricesRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
