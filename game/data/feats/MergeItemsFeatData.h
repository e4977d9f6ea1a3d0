#pragma once

#include "game/data/feats/ItemFeatData.h"

namespace ZazeZode::Game {

// Merge items.
class MergeItemsFeatData : public ItemFeatData {
    BUNKER_TYPE("ZazeZode.Game", MergeItemsFeatData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::MergeItems; }
    std::string LocalizeKey() const override { return "Quests/MERGE_ITEMS"; }
};

}  // namespace ZazeZode::Game
