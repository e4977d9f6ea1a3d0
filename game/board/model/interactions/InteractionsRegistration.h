#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// What a dropped item does to what it lands on: merge, attack, store or feed.
class InteractionsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
