#pragma once

#include <vector>

#include "game/board/model/storages/StorageSaveData.h"
#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::Board {

// What the rest of the game reads and grants of the storages. Header-only, so the folders the
// board builds on can use it.
class IStoragesManager {
public:
    virtual ~IStoragesManager() = default;

    // The owned storages.
    virtual const std::vector<StorageSaveData>& Storages() const = 0;
    // Buys the storage kind, or raises its level when it is owned and on the board.
    virtual void UpgradeStorage(const ZazeZode::Game::MergeItemKey& storageKey) = 0;
};

}  // namespace Tarnwell::Game::Board
