#pragma once

#include <utility>

#include "game/economy/SlotTakeParams.h"

namespace ZazeZode::Game {

// The board slot a granted item flies in from.
class SourceSlotTakeParams final : public SlotTakeParams {
public:
    explicit SourceSlotTakeParams(Game::SlotId slotId) : SlotTakeParams(std::move(slotId)) {}
};

}  // namespace ZazeZode::Game
