#pragma once

#include <utility>

#include "game/data/keys/EnergyKey.h"
#include "game/economy/TakeResultRecord.h"

namespace ZazeZode::Game {

// An energy grant: its energy and the amount added.
class EnergyTakeResult final : public TakeResultRecord {
public:
    EnergyTakeResult(Game::EnergyKey key, int count) : EnergyKey(std::move(key)), Count(count) {}

    Game::EnergyKey EnergyKey;
    int Count = 0;
};

}  // namespace ZazeZode::Game
