#pragma once

#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::Board {

// The board's enemies and merchants: merges advance their summoning.
class IProgressItemsManager {
public:
    virtual ~IProgressItemsManager() = default;

    virtual void TrySetProgress(const ZazeZode::Game::MergeItemKey& mergedItemKey) = 0;
};

}  // namespace Tarnwell::Game::Board
