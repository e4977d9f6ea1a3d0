#pragma once

#include <utility>

#include "game/board/model/neighbours/IBuffAdditionalInfo.h"
#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::Board {

// Charge-period buffs of the chain that holds the item kind.
class TimeBuffAdditionalInfo final : public IBuffAdditionalInfo {
public:
    explicit TimeBuffAdditionalInfo(ZazeZode::Game::MergeItemKey key)
        : MergeItemKey(std::move(key)) {}

    const ZazeZode::Game::MergeItemKey MergeItemKey;
};

}  // namespace Tarnwell::Game::Board
