#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// The game's price and reward processors, one per record kind, after the real-money price
// processor the purchasing module registers. Each serves exactly one record kind, so their
// order decides nothing.
class ProcessorsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
