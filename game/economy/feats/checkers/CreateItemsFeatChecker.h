#pragma once

#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

// An item of a kind was created on the board, or stood there already when a quest tier began
// (which does not count for a feat that asks for new items).
class CreateItemsFeatChecker final : public FeatChecker {
public:
    CreateItemsFeatChecker(std::string itemId, bool isAlreadyOnBoard)
        : ItemId(std::move(itemId)), IsAlreadyOnBoard(isAlreadyOnBoard) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CreateItem;
    }
    bool Check(const FeatMilestoneSaveData& feat) override;
    void Progress(const FeatMilestoneSaveData& feat) override;

    // The item kind's id.
    const std::string ItemId;
    const bool IsAlreadyOnBoard;

private:
    bool Counts(const FeatMilestoneSaveData& feat) const;
};

}  // namespace Tarnwell::Game::Economy
