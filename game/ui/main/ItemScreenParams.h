#pragma once

#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/board/model/items/ItemSaveData.h"

namespace Tarnwell::Game::UI::Main {

// A screen about one board item: the merchant's wares, an ads item's offer. The record may be
// replaced while the screen is open, so it is not compared by value.
class ItemScreenParams final : public ZazeZode::Core::IScreenParams {
public:
    explicit ItemScreenParams(Board::ItemSaveData itemSaveData)
        : itemSaveData_(std::move(itemSaveData)) {}

    const Board::ItemSaveData& ItemSaveData() const { return itemSaveData_; }
    void SetItemSaveData(Board::ItemSaveData itemSaveData) {
        itemSaveData_ = std::move(itemSaveData);
    }

private:
    Board::ItemSaveData itemSaveData_;
};

}  // namespace Tarnwell::Game::UI::Main
