#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One bunker level: the score that leaves it and the rewards of reaching it.
struct LevelProgressData {
    int KrakenLevel = 1;
    float ScoreToNextLevel = 0;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> Rewards;

    void VisitFields(Platform::JsonFields& fields) {
        fields("KrakenLevel", KrakenLevel);
        fields("ScoreToNextLevel", ScoreToNextLevel);
        fields("Rewards", Rewards);
    }
};

}  // namespace ZazeZode::Game
