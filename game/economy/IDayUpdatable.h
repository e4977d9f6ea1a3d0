#pragma once

namespace ZazeZode::Game {

// A manager reset by the daily update; the day timer calls every one in registration order.
class IDayUpdatable {
public:
    virtual ~IDayUpdatable() = default;

    virtual void DayUpdate() = 0;
};

}  // namespace ZazeZode::Game
