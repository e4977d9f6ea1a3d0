/*
 * Carries one board item's save data, held by value, into a screen.
 */
#pragma once

#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/board/model/items/ItemSaveData.h"

namespace Tarnwell::Game::UI {

// The parameters of a screen about one board item.
struct ItemScreenParams final : ZazeZode::Core::IScreenParams {
    explicit ItemScreenParams(Board::ItemSaveData itemSaveData)
        : ItemSaveData(std::move(itemSaveData)) {}

    Board::ItemSaveData ItemSaveData;

    // Two parameter objects are equal when their save data are, whichever objects hold them.
    friend bool operator==(const ItemScreenParams& left, const ItemScreenParams& right) {
        return left.ItemSaveData == right.ItemSaveData;
    }
};

}  // namespace Tarnwell::Game::UI
