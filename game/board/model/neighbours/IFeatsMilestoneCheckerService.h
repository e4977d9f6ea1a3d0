#pragma once

#include <memory>

#include "game/economy/feats/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// The single entry of game events into the quests.
class IFeatsMilestoneCheckerService {
public:
    virtual ~IFeatsMilestoneCheckerService() = default;

    virtual void CheckFeat(std::shared_ptr<Economy::IFeatChecker> checker) = 0;
};

}  // namespace Tarnwell::Game::Board
