#pragma once

#include "game/data/feats/BaseFeatData.h"

namespace ZazeZode::Game {

// Complete an adventure level.
class CompleteBattleLevelFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", CompleteBattleLevelFeatData, "ZazeZode.Game")

public:
    int Level = 0;

    FeatType Type() const override { return FeatType::CompleteBattleLevel; }
    std::string LocalizeKey() const override { return "Quests/COMPLETE_ADVENTURE"; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseFeatData::VisitFields(fields);
        fields("Level", Level);
    }
};

}  // namespace ZazeZode::Game
