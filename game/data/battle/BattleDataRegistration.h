#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Data::Battle {

// The adventure's design data: units and campaign levels, hero equipment with its looks and
// additional stats, the generation tool's chances and the hero's levels; and the closed
// "$type" registries of the seventeen stat classes (the only classes a saved stat is ever
// made as), the seventeen stat descriptions, the unit components and the steps of an attack.
class BattleDataRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Data::Battle
