#pragma once

#include "game/data/rewards/BaseAmountRewardInfo.h"

namespace ZazeZode::Game {

// A fixed number of energy units.
class FixedAmountRewardInfo : public BaseAmountRewardInfo {
    BUNKER_TYPE("ZazeZode.Game", FixedAmountRewardInfo, "ZazeZode.Game")

public:
    FixedAmountRewardInfo() = default;
    explicit FixedAmountRewardInfo(int amount) : Amount(amount) {}

    int Amount = 0;

    void VisitFields(Platform::JsonFields& fields) override { fields("Amount", Amount); }
};

}  // namespace ZazeZode::Game
