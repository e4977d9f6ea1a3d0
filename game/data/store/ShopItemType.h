#pragma once

#include <cstdint>

namespace ZazeZode::Game {

// How a store row is sold.
enum class ShopItemType : std::int32_t {
    Free = 0,
    Buy = 1,
    Ads = 2,
    Real = 3,
    Pro = 4,
    Offer = 5,
};

}  // namespace ZazeZode::Game
