#pragma once

#include <string>

#include "game/data/battle/stats/LifeStealStatInfo.h"
#include "game/data/battle/stats/ValueStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a LifeStealStatInfo.
class LifeStealData final : public ValueStatData<Managers::Battle::LifeStealStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", LifeStealData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Кража хп"; }
};

}  // namespace Tarnwell::Game::Data::Battle
