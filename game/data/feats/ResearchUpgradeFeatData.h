#pragma once

#include "game/data/feats/BaseFeatData.h"
#include "game/data/keys/UpgradeKey.h"

namespace ZazeZode::Game {

// Research an upgrade (any, or one up to a level).
class ResearchUpgradeFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", ResearchUpgradeFeatData, "ZazeZode.Game")

public:
    bool AnyUpgrades = false;
    Game::UpgradeKey UpgradeKey{std::string()};
    int Level = 0;

    FeatType Type() const override { return FeatType::ResearchUpgrade; }
    std::string LocalizeKey() const override { return "Quests/RESEARCH_UPGRADE"; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseFeatData::VisitFields(fields);
        fields("AnyUpgrades", AnyUpgrades);
        fields("UpgradeKey", UpgradeKey);
        fields("Level", Level);
    }
};

}  // namespace ZazeZode::Game
