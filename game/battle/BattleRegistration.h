#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Managers::Battle {

// The adventure: its battles and the campaign's progress, the hero's equipment and its
// generation, the generation tool and its timed upgrade, the hero's level, each manager with
// its saved state; the battle scene's components (the battle and spawn controllers, the unit
// view and the effect alerts).
class BattleRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Managers::Battle
