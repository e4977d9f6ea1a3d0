#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a combo triggers for the attacker.
class ComboAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", ComboAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
