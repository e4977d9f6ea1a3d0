#pragma once

#include <memory>
#include <vector>

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The levelling rules and extra buff values of one rarity. A piece of level L needs
// BaseExp * L * ExpLevelMultiplier experience to rise, gives BaseExp * L *
// MergeExpLevelMultiplier when merged away, and feeds BaseBuffValue + BuffLevelMultiplier *
// (L - 1) as its main buff.
struct PeaceEquipmentRarityInfo {
    PeaceEquipmentRarityType RarityType = PeaceEquipmentRarityType::Common;
    std::vector<std::shared_ptr<BaseBuffData>> Buffs;
    int MaxLevel = 0;
    float BaseExp = 0;
    float ExpLevelMultiplier = 0;
    float MergeExpLevelMultiplier = 0;
    float BaseBuffValue = 0;
    float BuffLevelMultiplier = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("RarityType", RarityType);
        fields("Buffs", Buffs);
        fields("MaxLevel", MaxLevel);
        fields("BaseExp", BaseExp);
        fields("ExpLevelMultiplier", ExpLevelMultiplier);
        fields("MergeExpLevelMultiplier", MergeExpLevelMultiplier);
        fields("BaseBuffValue", BaseBuffValue);
        fields("BuffLevelMultiplier", BuffLevelMultiplier);
    }
};

}  // namespace ZazeZode::Game
