#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// A board enemy of a kind was defeated.
class WinEnemyFeatChecker final : public FeatChecker {
public:
    explicit WinEnemyFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::WinEnemy;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override {
        if (Check(feat)) AddProgress(feat);
    }

    // The enemy kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Economy
