#pragma once

#include <memory>
#include <vector>

#include "game/data/keys/OpenConditionKey.h"
#include "game/data/upgrades/UpgradeData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A tier of research upgrades, available once its feature is open.
struct UpgradesTierData {
    int Level = 0;
    OpenConditionKey FeatureKey;
    std::vector<std::shared_ptr<UpgradeData>> Upgrades;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Level", Level);
        fields("FeatureKey", FeatureKey);
        fields("Upgrades", Upgrades);
    }
};

}  // namespace ZazeZode::Game
