/*
 * Supplies the label and the generated class for AntiPoison; the field, its scaling and its JSON
 * name "BaseChance" are inherited from ChanceStatData.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiPoisonInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiPoisonInfo.
class AntiPoisonData final : public ChanceStatData<Managers::Battle::AntiPoisonInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiPoisonData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти отравление"; }
};

}  // namespace Tarnwell::Game::Data::Battle
