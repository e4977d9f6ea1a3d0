#pragma once

#include <utility>

#include "game/board/model/neighbours/IBuffAdditionalInfo.h"
#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::Board {

// Damage buffs of the attacking item kind (besides those for any item).
class DamageBuffAdditionalInfo final : public IBuffAdditionalInfo {
public:
    explicit DamageBuffAdditionalInfo(ZazeZode::Game::MergeItemKey itemId)
        : ItemId(std::move(itemId)) {}

    const ZazeZode::Game::MergeItemKey ItemId;
};

}  // namespace Tarnwell::Game::Board
