#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a hit is critical.
class CriticalAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", CriticalAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
