#pragma once

#include <cstdint>

#include "game/data/offers/IOfferTrigger.h"

namespace ZazeZode::Game {

// Fires when the bunker reaches Level.
class BunkerLevelTrigger : public IOfferTrigger {
    BUNKER_TYPE("ZazeZode.Game", BunkerLevelTrigger, "ZazeZode.Game")

public:
    BunkerLevelTrigger() = default;
    explicit BunkerLevelTrigger(std::int32_t level) : Level(level) {}

    std::int32_t Level = 0;

    void VisitFields(Platform::JsonFields& fields) override { fields("level", Level); }
};

}  // namespace ZazeZode::Game
