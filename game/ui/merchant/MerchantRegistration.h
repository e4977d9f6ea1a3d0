#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The merchant's offers screen.
class MerchantRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
