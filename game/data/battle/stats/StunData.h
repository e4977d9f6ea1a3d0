#pragma once

#include <string>

#include "game/data/battle/stats/ChanceStatData.h"
#include "game/data/battle/stats/StunStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a StunStatInfo.
class StunData final : public ChanceStatData<Managers::Battle::StunStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", StunData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Оглушение"; }
};

}  // namespace Tarnwell::Game::Data::Battle
