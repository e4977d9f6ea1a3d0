#pragma once

#include <cstdint>

namespace ZazeZode::Game {

enum class PeaceEquipmentRarityType : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

}  // namespace ZazeZode::Game
