#pragma once

#include "game/data/merge/MergeItemData.h"

namespace Tarnwell::Game::Board {

// The station chains the player has opened: a station opens the chains of what it spawns.
class IOpenedStationChainsManager {
public:
    virtual ~IOpenedStationChainsManager() = default;

    virtual void TryOpenChain(const ZazeZode::Game::MergeItemData& itemData) = 0;
};

}  // namespace Tarnwell::Game::Board
