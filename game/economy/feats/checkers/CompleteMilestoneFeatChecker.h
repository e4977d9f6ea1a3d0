#pragma once

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// A wish of the bunker was fulfilled; every open wish feat counts it.
class CompleteMilestoneFeatChecker final : public FeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CompleteMilestone;
    }
    bool Check(const FeatMilestoneSaveData& /*feat*/) override { return true; }
    void Progress(const FeatMilestoneSaveData& feat) override { AddProgress(feat); }
};

}  // namespace Tarnwell::Game::Economy
