#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Game {

// The store's products as the purchasing module asks for them.
class StoreDataRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Game
