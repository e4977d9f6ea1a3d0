#pragma once

#include <vector>

#include "game/data/milestones/MilestoneData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The wishes of one bunker level: how many are shown at once, and the pool they come from.
struct MilestonesLevelData {
    int KrakenLevel = 1;
    int WishCount = 1;
    std::vector<MilestoneData> Milestones;

    void VisitFields(Platform::JsonFields& fields) {
        fields("KrakenLevel", KrakenLevel);
        fields("WishCount", WishCount);
        fields("Milestones", Milestones);
    }
};

}  // namespace ZazeZode::Game
