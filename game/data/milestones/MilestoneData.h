#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "game/data/GuidText.h"
#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One wish of the bunker: TargetCount items of one kind, for its rewards.
struct MilestoneData {
    std::string Id = GuidText::New();
    MergeItemKey ItemKey;
    int TargetCount = 1;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> Rewards;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("ItemKey", ItemKey);
        fields("TargetCount", TargetCount);
        fields("Rewards", Rewards);
    }
};

}  // namespace ZazeZode::Game
