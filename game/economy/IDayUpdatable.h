#pragma once

namespace ZazeZode::Game {

// A manager that takes part in the daily reset: the day timer calls DayUpdate each time a day
// of play (offline time included) has passed; several missed days give one call.
class IDayUpdatable {
public:
    virtual ~IDayUpdatable() = default;

    virtual void DayUpdate() = 0;
};

}  // namespace ZazeZode::Game
