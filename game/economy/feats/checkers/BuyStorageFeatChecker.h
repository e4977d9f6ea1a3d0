#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/UpgradeFeatChecker.h"

namespace Tarnwell::Game::Economy {

// A grade of an upgrade was bought; a storage feat counts it for its own upgrade while the
// bought grade is at most the feat's level.
class BuyStorageFeatChecker final : public UpgradeFeatChecker {
public:
    explicit BuyStorageFeatChecker(std::string upgradeId)
        : UpgradeFeatChecker(std::move(upgradeId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::BuyStorage;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override { AddProgress(feat); }
};

}  // namespace Tarnwell::Game::Economy
