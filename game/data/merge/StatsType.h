#pragma once

#include <cstdint>

namespace ZazeZode::Game {

// The stat a component shows, and the kind of interaction of a board item.
enum class StatsType : std::int32_t {
    None = 0,
    Damage = 1,
    EnergyRestoration = 2,
    Feed = 3,
    Health = 4,
    Price = 5,
    Timer = 6,
};

}  // namespace ZazeZode::Game
