#pragma once

namespace Tarnwell::Game::Economy {

// A manager with daily counters: the day timer calls DayUpdate each time a day of play and
// offline time has passed.
class IDayUpdatable {
public:
    virtual ~IDayUpdatable() = default;

    virtual void DayUpdate() = 0;
};

}  // namespace Tarnwell::Game::Economy
