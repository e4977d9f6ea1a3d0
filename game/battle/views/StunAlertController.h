#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a stun is applied to a unit.
class StunAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", StunAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
