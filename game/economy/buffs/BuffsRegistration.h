#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Buffs: a calculator per kind, in the order they are asked, then the manager.
class BuffsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
