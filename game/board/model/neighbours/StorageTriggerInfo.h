#pragma once

#include "game/board/model/neighbours/OfferTriggerInfo.h"

namespace Tarnwell::Game::Board {

// The bunker reached a level: meets the offer of a first storage from that level on.
class StorageTriggerInfo final : public OfferTriggerInfo {
public:
    explicit StorageTriggerInfo(int level) : Level(level) {}

    const int Level;
};

}  // namespace Tarnwell::Game::Board
