#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// Two items merged into an item of a kind (or, at a new quest tier, an item of the kind
// stands on the board).
class MergeItemsFeatChecker final : public FeatChecker {
public:
    explicit MergeItemsFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::MergeItems;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override;

    // The item kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Economy
