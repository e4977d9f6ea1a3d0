/*
 * Names AntiStunInfo as the product of the shared chance description; the multiplier is applied
 * without a cap, so 0.6 at 2 gives 1.2.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/AntiStunInfo.h"
#include "game/data/battle/stats/ChanceStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a AntiStunInfo.
class AntiStunData final : public ChanceStatData<Managers::Battle::AntiStunInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AntiStunData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Анти стан"; }
};

}  // namespace Tarnwell::Game::Data::Battle
