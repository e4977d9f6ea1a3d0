#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when poison is applied to a unit.
class PoisonAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", PoisonAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
