#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a unit's health change is applied.
class ChangeHealthAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChangeHealthAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
