#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "game/data/feats/FeatMilestoneData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One tier of feats; TierReward is granted once every feat of the tier is received.
struct FeatsMilestoneTierData {
    int NumberTier = 0;
    std::string RewardLocalizeKey;
    std::shared_ptr<Adapters::Modules::Economy::IReward> TierReward;
    std::vector<FeatMilestoneData> Feats;

    void VisitFields(Platform::JsonFields& fields) {
        fields("NumberTier", NumberTier);
        fields("RewardLocalizeKey", RewardLocalizeKey);
        fields("TierReward", TierReward);
        fields("Feats", Feats);
    }
};

}  // namespace ZazeZode::Game
