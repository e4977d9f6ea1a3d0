#pragma once

#include <optional>
#include <string_view>

#include "game/board/model/items/ItemSaveData.h"
#include "game/board/model/items/MergeInfo.h"
#include "game/board/model/slots/SlotId.h"

namespace Tarnwell::Game::Board {

// How the rest of the game makes a board item. Header-only, so the folders the board builds
// on can use it.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;

    // A new item of the kind in the target slot, or without one in the free slot with the
    // lowest index; sourceSlotId is where it flies from. None, with nothing changed, when it
    // cannot be made or placed (an occupied or unknown target, a full board).
    virtual std::optional<ItemSaveData> CreateItem(std::string_view dataId,
                                                   const std::optional<SlotId>& targetSlotId,
                                                   const std::optional<SlotId>& sourceSlotId,
                                                   const MergeInfo* mergeInfo) = 0;
};

}  // namespace Tarnwell::Game::Board
