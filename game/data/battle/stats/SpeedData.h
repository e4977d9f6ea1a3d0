#pragma once

#include <string>

#include "game/data/battle/stats/SpeedStatInfo.h"
#include "game/data/battle/stats/ValueStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a SpeedStatInfo.
class SpeedData final : public ValueStatData<Managers::Battle::SpeedStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", SpeedData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Скорость"; }
};

}  // namespace Tarnwell::Game::Data::Battle
