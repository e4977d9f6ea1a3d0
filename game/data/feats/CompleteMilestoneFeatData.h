#pragma once

#include "game/data/feats/BaseFeatData.h"

namespace ZazeZode::Game {

// Complete milestones.
class CompleteMilestoneFeatData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", CompleteMilestoneFeatData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::CompleteMilestone; }
    std::string LocalizeKey() const override { return "Quests/COMPLETE_MILESTONE"; }
};

}  // namespace ZazeZode::Game
