#pragma once

#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One row of a random peace-equipment reward: Count pieces of the rarity, granted when the
// record's one draw from [0, 1) is at most Chance.
struct GenerateEquipmentInfo {
    PeaceEquipmentRarityType Rarity = PeaceEquipmentRarityType::Common;
    int Count = 0;
    float Chance = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Rarity", Rarity);
        fields("Count", Count);
        fields("Chance", Chance);
    }
};

}  // namespace ZazeZode::Game
