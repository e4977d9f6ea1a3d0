#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Board {

// The board's stations (Register), and the chains and items they have opened (RegisterOpened),
// which start later, after the slots and the peace equipment.
class StationsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
    static void RegisterOpened(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
