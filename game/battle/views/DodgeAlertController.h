#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a unit escapes a hit.
class DodgeAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", DodgeAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
