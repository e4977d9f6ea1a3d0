#pragma once

#include "game/data/offers/StorageTrigger.h"
#include "game/economy/offers/OfferTriggerInfo.h"

namespace Tarnwell::Game::Economy {

// The bunker reached a level: meets the offer of a first storage from that level on.
class StorageTriggerInfo final : public OfferTriggerInfoOf<ZazeZode::Game::StorageTrigger> {
public:
    explicit StorageTriggerInfo(int level) : Level(level) {}

    const int Level;
};

}  // namespace Tarnwell::Game::Economy
