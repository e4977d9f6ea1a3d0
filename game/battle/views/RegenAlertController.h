/*
 * Gives the regeneration alert a component type of its own, while its behaviour comes entirely
 * from BattleEffectAlertController.
 */
#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when regeneration applies.
class RegenAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", RegenAlertController, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
