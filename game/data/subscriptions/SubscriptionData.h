#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "game/data/GuidText.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// A subscription kind: rewards shown with the pass, and rewards to take once a day while it
// is active.
struct SubscriptionData {
    std::string Id = GuidText::New();
    std::string Name;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> Rewards;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> DailyRewards;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Name", Name);
        fields("Rewards", Rewards);
        fields("DailyRewards", DailyRewards);
    }
};

}  // namespace ZazeZode::Game
