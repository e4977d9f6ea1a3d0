#pragma once

#include <cstdint>

namespace ZazeZode::Game {

enum class ItemProgressType : std::int32_t {
    Enemy = 0,
    NPC = 1,
};

}  // namespace ZazeZode::Game
