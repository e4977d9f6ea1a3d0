#pragma once

#include "game/battle/model/BattleResult.h"

namespace Tarnwell::Game::Battle::Components {

// The battle is decided; set once on the battle entity.
struct EndBattleTag {
    Managers::Battle::BattleResult result = Managers::Battle::BattleResult::Lose;
};

}  // namespace Tarnwell::Game::Battle::Components
