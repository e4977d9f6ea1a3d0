#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// Two items merged into an item of a kind (or, at a new quest tier, an item of the kind stands
// on the board).
class MergeItemsFeatChecker : public IFeatChecker {
public:
    explicit MergeItemsFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::MergeItems;
    }

    // The item kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Board
