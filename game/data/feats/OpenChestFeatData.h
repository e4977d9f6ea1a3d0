#pragma once

#include "game/data/feats/ItemFeatData.h"

namespace ZazeZode::Game {

// Open board chests.
class OpenChestFeatData : public ItemFeatData {
    BUNKER_TYPE("ZazeZode.Game", OpenChestFeatData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::OpenChest; }
    std::string LocalizeKey() const override { return "Quests/OPEN_CHEST"; }
};

}  // namespace ZazeZode::Game
