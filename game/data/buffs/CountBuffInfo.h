#pragma once

#include <cstdint>

#include "game/data/buffs/BaseBuffInfo.h"

namespace ZazeZode::Game {

// A plain amount added to the buffed quantity.
class CountBuffInfo : public BaseBuffInfo {
    BUNKER_TYPE("ZazeZode.Game", CountBuffInfo, "ZazeZode.Game")

public:
    CountBuffInfo() = default;
    explicit CountBuffInfo(std::int32_t count) : BaseBuffInfo(static_cast<float>(count)) {}
};

}  // namespace ZazeZode::Game
