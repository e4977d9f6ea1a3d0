#pragma once

#include "game/data/feats/BaseFeatData.h"

namespace ZazeZode::Game {

// Summon hero equipment.
class GachaFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", GachaFeatData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::Gacha; }
    std::string LocalizeKey() const override { return "Quests/ROLL_GACHA"; }
};

}  // namespace ZazeZode::Game
