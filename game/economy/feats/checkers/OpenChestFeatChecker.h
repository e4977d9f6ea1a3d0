#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// A board chest of a kind was used up.
class OpenChestFeatChecker final : public FeatChecker {
public:
    explicit OpenChestFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::OpenChest;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override {
        if (Check(feat)) AddProgress(feat);
    }

    // The chest kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Economy
