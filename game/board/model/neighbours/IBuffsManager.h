#pragma once

#include <memory>
#include <vector>

#include "game/data/buffs/BaseBuffData.h"

namespace Tarnwell::Game::Board {

using BuffList = std::vector<std::shared_ptr<ZazeZode::Game::BaseBuffData>>;

// What the board asks of the buffs: the buffs of an item kind are in force while an item of
// the kind stands on the board. Buffs are the kind's own objects, so they are told apart by
// identity.
class IBuffsManager {
public:
    virtual ~IBuffsManager() = default;

    // An initial buff is one re-applied at start for an item that was already on the board.
    virtual void AddBuffs(const BuffList& buffs, bool isInitBuff = false) = 0;
    virtual void RemoveBuffs(const BuffList& buffs) = 0;
};

}  // namespace Tarnwell::Game::Board
