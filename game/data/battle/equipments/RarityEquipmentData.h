#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "game/data/battle/stats/BaseStatData.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Equipments {

// What a rarity gives an item: the factor of each main stat (the Value of the entry of the
// main stat's description class), the strength and number of additional stats, and the hero
// experience when an item of the rarity is given up.
struct RarityEquipmentData {
    EquipmentsRarityType RarityType = EquipmentsRarityType::Common;
    std::int32_t ExpProgress = 0;
    std::vector<std::shared_ptr<Battle::BaseStatData>> StatMultiplier;
    float AdditionalStatsMultiplier = 0.0f;
    std::int32_t AdditionalStatsCount = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("RarityType", RarityType);
        fields("ExpProgress", ExpProgress);
        fields("StatMultiplier", StatMultiplier);
        fields("AdditionalStatsMultiplier", AdditionalStatsMultiplier);
        fields("AdditionalStatsCount", AdditionalStatsCount);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
