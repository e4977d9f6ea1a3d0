#pragma once

#include <cstdint>

namespace ZazeZode::Game {

// The bunker slot a piece of peace equipment is worn in.
enum class PeaceEquipmentType : std::int32_t {
    Generator = 0,
    Drone = 1,
    Turret = 2,
    Car = 3,
};

}  // namespace ZazeZode::Game
