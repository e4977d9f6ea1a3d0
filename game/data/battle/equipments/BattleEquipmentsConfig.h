#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/battle/equipments/RarityEquipmentData.h"
#include "game/data/battle/stats/GenerationStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Equipments {

// The rules of generated hero equipment: one row per rarity, the main stats every item
// carries, and the range of the random factor drawn once per item.
class BattleEquipmentsConfig : public ZazeZode::Core::BaseConfig {
    BUNKER_TYPE("Tarnwell.Game.Data.Equipments", BattleEquipmentsConfig, "Tarnwell.Runtime")

public:
    BattleEquipmentsConfig() : BaseConfig("BattleEquipmentsConfig") {}

    std::vector<RarityEquipmentData> RarityEquipmentsData;
    std::vector<Battle::GenerationStatData> GenerationStatsData;
    float MinRandomValue = 0.0f;
    float MaxRandomValue = 0.0f;

    std::string ConfigGroup() const override { return "Battle/Equipments"; }

    // The first row of the rarity, or none.
    const RarityEquipmentData* FindRarityData(EquipmentsRarityType rarity) const {
        for (const RarityEquipmentData& row : RarityEquipmentsData) {
            if (row.RarityType == rarity) return &row;
        }
        return nullptr;
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("RarityEquipmentsData", RarityEquipmentsData);
        fields("GenerationStatsData", GenerationStatsData);
        fields("MinRandomValue", MinRandomValue);
        fields("MaxRandomValue", MaxRandomValue);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
