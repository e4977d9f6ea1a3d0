#pragma once

#include "game/data/feats/FeatType.h"

namespace Tarnwell::Game::Board {

// One game event for the quests: made by the reporter with the event's data, handed to
// IFeatsMilestoneCheckerService::CheckFeat, which decides which feats it counts for.
class IFeatChecker {
public:
    virtual ~IFeatChecker() = default;

    virtual ZazeZode::Game::FeatType FeatType() const = 0;
};

}  // namespace Tarnwell::Game::Board
