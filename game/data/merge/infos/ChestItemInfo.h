#pragma once

#include <memory>

#include "game/data/merge/infos/BaseItemInfo.h"
#include "game/data/rewards/RandomReward.h"

namespace ZazeZode::Game {

// A board chest: each of its ItemsCount uses grants one draw of Rewards.
class ChestItemInfo : public BaseItemInfo {
    BUNKER_TYPE("ZazeZode.Game", ChestItemInfo, "ZazeZode.Game")

public:
    std::shared_ptr<RandomReward> Rewards;
    int ItemsCount = 0;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Rewards", Rewards);
        fields("ItemsCount", ItemsCount);
    }
};

}  // namespace ZazeZode::Game
