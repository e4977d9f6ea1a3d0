#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when life steal applies.
class LifestealAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", LifestealAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
