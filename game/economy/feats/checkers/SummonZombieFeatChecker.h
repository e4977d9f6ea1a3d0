#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// The summoning of a progress item moved, or a quest tier began while it stood at a percent:
// the feat of that kind shows the summoning's whole percents as a fraction.
class SummonZombieFeatChecker final : public FeatChecker {
public:
    SummonZombieFeatChecker(std::string itemKey, float percentProgress)
        : ItemKey(std::move(itemKey)), PercentProgress(percentProgress) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::SummonZombie;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override;

    // The progress item's kind id.
    const std::string ItemKey;
    const float PercentProgress;
};

}  // namespace Tarnwell::Game::Economy
