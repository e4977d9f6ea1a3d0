#pragma once

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// A wish of the bunker was fulfilled.
class CompleteMilestoneFeatChecker : public IFeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CompleteMilestone;
    }
};

}  // namespace Tarnwell::Game::Board
