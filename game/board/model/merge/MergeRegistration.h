#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The merge rules.
class MergeRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
