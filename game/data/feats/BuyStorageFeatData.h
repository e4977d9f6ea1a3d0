#pragma once

#include "game/data/feats/BaseFeatData.h"
#include "game/data/keys/UpgradeKey.h"

namespace ZazeZode::Game {

// Buy or raise a storage.
class BuyStorageFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", BuyStorageFeatData, "ZazeZode.Game")

public:
    Game::UpgradeKey UpgradeKey{std::string()};
    int Level = 0;

    FeatType Type() const override { return FeatType::BuyStorage; }
    std::string LocalizeKey() const override { return "Quests/BUY_STORAGE"; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseFeatData::VisitFields(fields);
        fields("UpgradeKey", UpgradeKey);
        fields("Level", Level);
    }
};

}  // namespace ZazeZode::Game
