#pragma once

#include "game/data/buffs/BaseBuffInfo.h"

namespace ZazeZode::Game {

// A fraction of the buffed quantity: 0.15 is 15 percent.
class PercentageBuffInfo : public BaseBuffInfo {
    BUNKER_TYPE("ZazeZode.Game", PercentageBuffInfo, "ZazeZode.Game")

public:
    using BaseBuffInfo::BaseBuffInfo;
};

}  // namespace ZazeZode::Game
