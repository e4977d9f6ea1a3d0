#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Adapters::Modules::Economy {

// The candidates of one bunker level of a RandomRewardByLevel.
struct RandomRewardsByLevelData {
    int Level = 0;
    std::vector<std::shared_ptr<IReward>> Rewards;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Level", Level);
        fields("Rewards", Rewards);
    }
};

}  // namespace ZazeZode::Adapters::Modules::Economy
