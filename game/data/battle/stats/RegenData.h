#pragma once

#include <string>

#include "game/data/battle/stats/RegenStatInfo.h"
#include "game/data/battle/stats/ValueStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a RegenStatInfo.
class RegenData final : public ValueStatData<Managers::Battle::RegenStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", RegenData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Регенрация"; }
};

}  // namespace Tarnwell::Game::Data::Battle
