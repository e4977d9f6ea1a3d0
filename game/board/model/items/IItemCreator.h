#pragma once

#include <optional>

#include "game/board/model/items/ItemSaveData.h"
#include "game/data/merge/MergeItemData.h"

namespace Tarnwell::Game::Board {

// Makes the items of some kinds; the factory asks the creators in registration order and
// takes the first compatible one.
class IItemCreator {
public:
    virtual ~IItemCreator() = default;

    virtual bool IsCompatible(const ZazeZode::Game::MergeItemData& itemData) const = 0;
    // Registers a new item of the kind; none when the kind is not this creator's.
    virtual std::optional<ItemSaveData> Create(const ZazeZode::Game::MergeItemData& itemData) = 0;
};

}  // namespace Tarnwell::Game::Board
