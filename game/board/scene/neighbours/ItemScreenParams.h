#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/board/model/items/ItemSaveData.h"

namespace Tarnwell::Game::Board {

// A screen about one item on the board (the merchant's wares, an ads item's offer).
struct ItemScreenParams final : ZazeZode::Core::IScreenParams {
    explicit ItemScreenParams(ItemSaveData item) : Item(std::move(item)) {}

    ItemSaveData Item;

    friend bool operator==(const ItemScreenParams&, const ItemScreenParams&) = default;
};

}  // namespace Tarnwell::Game::Board
