#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The reward views, the currency counter, the upgrade badges and the view adapters of
// currencies, chests and board fields.
class RewardsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
