#pragma once

#include <string>

#include "game/board/model/items/MergeInfo.h"

namespace Tarnwell::Game::Board {

// The charge timers of the timed generators on the board.
class IItemsTimeManager {
public:
    virtual ~IItemsTimeManager() = default;

    // Starts the timer of a newly created item (nothing for a kind without a timer); a merged
    // generator takes over what the two merged ones had, named by the merge info (may be null).
    virtual void AddItem(const std::string& itemId, const MergeInfo* mergeInfo) = 0;
};

}  // namespace Tarnwell::Game::Board
