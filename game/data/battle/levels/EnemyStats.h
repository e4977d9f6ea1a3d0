#pragma once

#include <memory>
#include <vector>

#include "game/data/battle/stats/BaseStatData.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// An enemy's stats as an older form of the level data described them; no config holds one.
struct EnemyStats {
    std::vector<std::shared_ptr<BaseStatData>> Stats;

    void VisitFields(Platform::JsonFields& fields) { fields("Stats", Stats); }
};

}  // namespace Tarnwell::Game::Data::Battle
