#pragma once

#include "game/data/offers/BunkerLevelTrigger.h"
#include "game/economy/offers/OfferTriggerInfo.h"

namespace Tarnwell::Game::Economy {

// The bunker is at a level: meets the bunker-level triggers up to it.
class BunkerLevelTriggerInfo final : public OfferTriggerInfoOf<ZazeZode::Game::BunkerLevelTrigger> {
public:
    explicit BunkerLevelTriggerInfo(int level) : Level(level) {}

    const int Level;
};

}  // namespace Tarnwell::Game::Economy
