#pragma once

#include "game/economy/TakeResultRecord.h"

namespace ZazeZode::Game {

// A bunker-score grant: the score added.
class KrakenScoreTakeResult final : public TakeResultRecord {
public:
    explicit KrakenScoreTakeResult(int count) : Count(count) {}

    int Count = 0;
};

}  // namespace ZazeZode::Game
