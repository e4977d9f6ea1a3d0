#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// The summoning of a progress item moved, or a quest tier began while it stood at a percent.
class SummonZombieFeatChecker final : public IFeatChecker {
public:
    SummonZombieFeatChecker(std::string itemKey, float percentProgress)
        : ItemKey(std::move(itemKey)), PercentProgress(percentProgress) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::SummonZombie;
    }

    // The progress item's kind id.
    const std::string ItemKey;
    const float PercentProgress;
};

}  // namespace Tarnwell::Game::Board
