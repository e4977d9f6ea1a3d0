/*
 * Describes the AntiCrit stat by one stored number, BaseChance; GenerateStat scales it, so 0.2 at
 * multiplier 1.5 becomes a Chance of 0.3.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiCritInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiCritInfo.
class AntiCritStatData final : public ChanceStatData<Managers::Battle::AntiCritInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiCritStatData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти крит"; }
};

}  // namespace Tarnwell::Game::Data::Battle
