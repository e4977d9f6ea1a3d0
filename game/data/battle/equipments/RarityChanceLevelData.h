#pragma once

#include <cstdint>
#include <vector>

#include "game/data/battle/equipments/RarityChanceData.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Equipments {

// One level of the generation tool: its rarity odds, and the hard-currency price and duration
// of the upgrade from it to the next level.
struct RarityChanceLevelData {
    std::int32_t Price = 0;
    float UpgradeTimer = 0.0f;
    std::vector<RarityChanceData> RarityDatas;

    void VisitFields(Platform::JsonFields& fields) {
        fields("price", Price);
        fields("upgrade_timer", UpgradeTimer);
        fields("rarity_datas", RarityDatas);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
