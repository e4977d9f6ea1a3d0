#pragma once

#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::Economy {

// What the board asks of the energies: an item kind that appears may open an energy kind.
class IEnergyManager {
public:
    virtual ~IEnergyManager() = default;

    // Opens every still closed energy kind whose opening item is this kind.
    virtual void TryOpenEnergy(const ZazeZode::Game::MergeItemKey& itemKey) = 0;
};

}  // namespace Tarnwell::Game::Economy
