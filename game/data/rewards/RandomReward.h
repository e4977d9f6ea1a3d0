#pragma once

#include <utility>
#include <vector>

#include "game/data/rewards/RandomRewardData.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// One weighted draw among its candidates; the drawn candidate is granted.
class RandomReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", RandomReward, "ZazeZode.Game")

public:
    RandomReward() = default;
    explicit RandomReward(std::vector<RandomRewardData> rewards)
        : RandomRewards(std::move(rewards)) {}

    std::vector<RandomRewardData> RandomRewards;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<RandomReward>(other);
    }

    void VisitFields(Platform::JsonFields& fields) { fields("RandomRewards", RandomRewards); }
};

}  // namespace ZazeZode::Game
