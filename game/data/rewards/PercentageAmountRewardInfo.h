#pragma once

#include "game/data/rewards/BaseAmountRewardInfo.h"

namespace ZazeZode::Game {

// A fraction of the energy's pool: 1 is the whole pool, 0.25 a quarter.
class PercentageAmountRewardInfo : public BaseAmountRewardInfo {
    BUNKER_TYPE("ZazeZode.Game", PercentageAmountRewardInfo, "ZazeZode.Game")

public:
    float Percentage = 0;

    void VisitFields(Platform::JsonFields& fields) override { fields("Percentage", Percentage); }
};

}  // namespace ZazeZode::Game
