#pragma once

#include <cstdint>

#include "game/data/offers/IOfferTrigger.h"

namespace ZazeZode::Game {

// The storage offer's trigger, tied to a bunker level.
class StorageTrigger : public IOfferTrigger {
    BUNKER_TYPE("ZazeZode.Game", StorageTrigger, "ZazeZode.Game")

public:
    StorageTrigger() = default;
    explicit StorageTrigger(std::int32_t bunkerLevel) : BunkerLevel(bunkerLevel) {}

    std::int32_t BunkerLevel = 0;

    void VisitFields(Platform::JsonFields& fields) override { fields("bunker_level", BunkerLevel); }
};

}  // namespace ZazeZode::Game
