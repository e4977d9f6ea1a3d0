#pragma once

#include "game/data/feats/BaseFeatData.h"

namespace ZazeZode::Game {

// Reach a bunker level.
class UpgradeLevelKrakenFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", UpgradeLevelKrakenFeatData, "ZazeZode.Game")

public:
    int KrakenLevel = 0;

    FeatType Type() const override { return FeatType::UpgradeKrakenLevel; }
    std::string LocalizeKey() const override { return "Quests/UPGRADE_KRAKEN"; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseFeatData::VisitFields(fields);
        fields("KrakenLevel", KrakenLevel);
    }
};

}  // namespace ZazeZode::Game
