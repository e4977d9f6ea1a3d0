#pragma once

#include <string>

#include "game/data/keys/EnergyKey.h"
#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::Economy {

// What the board asks of the energies: an item kind that appears may open an energy kind,
// and station spawns are paid in energy.
class IEnergyManager {
public:
    virtual ~IEnergyManager() = default;

    // Opens every still closed energy kind whose opening item is this kind.
    virtual void TryOpenEnergy(const ZazeZode::Game::MergeItemKey& itemKey) = 0;
    // False, with nothing taken, when there is less than count; the item source is the
    // instance id of the paying item (empty: none).
    virtual bool TryTakeEnergy(const ZazeZode::Game::EnergyKey& energyKey, int count,
                               const std::string& itemSource = {}) = 0;
};

}  // namespace Tarnwell::Game::Economy
