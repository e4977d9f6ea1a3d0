#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// An item of a kind was created on the board, or stood there already when a quest tier began.
class CreateItemsFeatChecker : public IFeatChecker {
public:
    CreateItemsFeatChecker(std::string itemId, bool isAlreadyOnBoard)
        : ItemId(std::move(itemId)), IsAlreadyOnBoard(isAlreadyOnBoard) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CreateItem;
    }

    // The item kind's id.
    const std::string ItemId;
    const bool IsAlreadyOnBoard;
};

}  // namespace Tarnwell::Game::Board
