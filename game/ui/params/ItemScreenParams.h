#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/board/model/items/ItemSaveData.h"

namespace Tarnwell::Game::UI {

// A screen about one item on the board (the merchant's wares, an ads item's offer). Unlike the
// other parameter records it has no value equality.
struct ItemScreenParams final : ZazeZode::Core::IScreenParams {
    explicit ItemScreenParams(Board::ItemSaveData itemSaveData)
        : ItemSaveData(std::move(itemSaveData)) {}

    // Settable: the screen that reads it may be handed another item.
    Board::ItemSaveData ItemSaveData;
};

}  // namespace Tarnwell::Game::UI
