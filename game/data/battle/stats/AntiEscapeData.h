/*
 * Sets AntiEscapeInfo as the class the shared chance description builds; StatType follows from
 * that class's Kind, so the kind is not repeated here.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiEscapeInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiEscapeInfo.
class AntiEscapeData final : public ChanceStatData<Managers::Battle::AntiEscapeInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiEscapeData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти уворот"; }
};

}  // namespace Tarnwell::Game::Data::Battle
