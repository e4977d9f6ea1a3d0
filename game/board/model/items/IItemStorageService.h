#pragma once

#include <string_view>

#include "game/board/model/items/ItemSaveData.h"
#include "game/data/merge/MergeItemData.h"

namespace Tarnwell::Game::Board {

// What the rest of the game asks of the item registry: an item on the board and the row of
// its kind. Header-only, so the folders the board itself builds on can use it.
class IItemStorageService {
public:
    virtual ~IItemStorageService() = default;

    // The first registered item with the instance id, or none.
    virtual const ItemSaveData* GetItem(std::string_view id) const = 0;
    // The kind's row, or none; never logs.
    virtual const ZazeZode::Game::MergeItemData* GetItemData(std::string_view dataId) const = 0;
};

}  // namespace Tarnwell::Game::Board
