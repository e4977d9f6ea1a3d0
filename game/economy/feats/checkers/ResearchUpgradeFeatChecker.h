#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/UpgradeFeatChecker.h"

namespace Tarnwell::Game::Economy {

// A grade of a research upgrade was bought. Built without an upgrade, it is the container's
// checker that finds at start the research feats already met.
class ResearchUpgradeFeatChecker final : public UpgradeFeatChecker {
public:
    explicit ResearchUpgradeFeatChecker(std::string upgradeId = {})
        : UpgradeFeatChecker(std::move(upgradeId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::ResearchUpgrade;
    }
    // Any upgrade: enough grades bought; one upgrade: its grade reaches the feat's level.
    bool InitializeCheck(const FeatMilestoneSaveData& feat) override;
    // Any upgrade, or this upgrade while its bought grade is at most the feat's level.
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override { AddProgress(feat); }
};

}  // namespace Tarnwell::Game::Economy
