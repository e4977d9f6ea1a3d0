#pragma once

#include <memory>

#include "core/contracts/economy/IReward.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One candidate of a random reward: its reward, its weight, and the feature it waits for
// (an empty key: always a candidate).
struct RandomRewardData {
    std::shared_ptr<Adapters::Modules::Economy::IReward> RandomReward;
    float Chance = 0;
    OpenConditionKey ConditionKey;

    void VisitFields(Platform::JsonFields& fields) {
        fields("RandomReward", RandomReward);
        fields("Chance", Chance);
        fields("ConditionKey", ConditionKey);
    }
};

}  // namespace ZazeZode::Game
