#pragma once

#include "game/data/keys/OpenConditionKey.h"
#include "game/data/upgrades/UpgradeData.h"

namespace ZazeZode::Game {

// A storage bought like an upgrade; it belongs to the feature FeatureKey.
class StorageUpgradeData : public UpgradeData {
    BUNKER_TYPE("ZazeZode.Game", StorageUpgradeData, "ZazeZode.Game")

public:
    OpenConditionKey FeatureKey;

    void VisitFields(Platform::JsonFields& fields) override {
        UpgradeData::VisitFields(fields);
        fields("FeatureKey", FeatureKey);
    }
};

}  // namespace ZazeZode::Game
