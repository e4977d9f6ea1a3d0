#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// The Pro subscription: its saved state and the manager, renewed every day.
class SubscriptionRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
