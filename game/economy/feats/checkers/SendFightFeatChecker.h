#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// An item of a kind was sent against a board enemy.
class SendFightFeatChecker final : public FeatChecker {
public:
    explicit SendFightFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::SendFightItem;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override { AddProgress(feat); }

    // The attacking kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Economy
