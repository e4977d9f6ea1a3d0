#pragma once

#include <utility>

#include "game/economy/SlotTakeParams.h"

namespace ZazeZode::Game {

// The board slot a granted item is placed in.
class TargetSlotTakeParams final : public SlotTakeParams {
public:
    explicit TargetSlotTakeParams(Game::SlotId slotId) : SlotTakeParams(std::move(slotId)) {}
};

}  // namespace ZazeZode::Game
