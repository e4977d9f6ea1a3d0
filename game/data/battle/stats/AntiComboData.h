/*
 * Binds the shared chance description to AntiComboInfo and adds only the label; a BaseChance of
 * 0.1 at multiplier 2 generates a Chance of 0.2.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiComboInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiComboInfo.
class AntiComboData final : public ChanceStatData<Managers::Battle::AntiComboInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiComboData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти комбо"; }
};

}  // namespace Tarnwell::Game::Data::Battle
