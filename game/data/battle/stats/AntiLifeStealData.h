/*
 * Fixes which stat class the inherited GenerateStat makes; the result starts at BaseChance times
 * the multiplier, so a multiplier of 0 gives a Chance of 0.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiLifeStealInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiLifeStealInfo.
class AntiLifeStealData final : public ChanceStatData<Managers::Battle::AntiLifeStealInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiLifeStealData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти кража"; }
};

}  // namespace Tarnwell::Game::Data::Battle
