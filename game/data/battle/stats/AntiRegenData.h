/*
 * Ties the AntiRegen description to AntiRegenInfo; each generation makes a new stat object,
 * leaving BaseChance unscaled for the next call with another multiplier.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiRegenInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiRegenInfo.
class AntiRegenData final : public ChanceStatData<Managers::Battle::AntiRegenInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiRegenData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти реген"; }
};

}  // namespace Tarnwell::Game::Data::Battle
