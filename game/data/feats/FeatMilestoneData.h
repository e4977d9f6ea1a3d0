#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IReward.h"
#include "game/data/GuidText.h"
#include "game/data/feats/BaseFeatData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One feat of a tier: its goal and its reward.
struct FeatMilestoneData {
    std::string Id = GuidText::New();
    std::shared_ptr<BaseFeatData> MilestoneFeatData;
    std::shared_ptr<Adapters::Modules::Economy::IReward> FeatReward;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("MilestoneFeatData", MilestoneFeatData);
        fields("FeatReward", FeatReward);
    }
};

}  // namespace ZazeZode::Game
