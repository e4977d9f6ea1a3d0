#pragma once

#include "game/data/feats/BaseFeatData.h"
#include "game/data/keys/MergeItemKey.h"

namespace ZazeZode::Game {

// Summon a board enemy.
class SummonZombieFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", SummonZombieFeatData, "ZazeZode.Game")

public:
    Game::MergeItemKey ItemKey;

    FeatType Type() const override { return FeatType::SummonZombie; }
    std::string LocalizeKey() const override { return "Quests/SUMMON_ZOMBIE_TITLE"; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseFeatData::VisitFields(fields);
        fields("ItemKey", ItemKey);
    }
};

}  // namespace ZazeZode::Game
