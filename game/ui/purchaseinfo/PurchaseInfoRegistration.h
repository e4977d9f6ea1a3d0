#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The purchase-information alert.
class PurchaseInfoRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
