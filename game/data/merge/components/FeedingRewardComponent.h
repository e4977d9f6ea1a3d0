#pragma once

#include <memory>
#include <string>

#include "core/configs/BaseComponent.h"
#include "core/contracts/economy/IReward.h"
#include "game/data/merge/IStatsComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// What feeding the item to the bunker yields.
class FeedingRewardComponent : public Core::BaseComponent, public IStatsComponent {
    BUNKER_TYPE("ZazeZode.Game", FeedingRewardComponent, "ZazeZode.Game")

public:
    std::shared_ptr<Adapters::Modules::Economy::IReward> Reward;

    std::string Title() const override { return "Feed"; }
    StatsType StatType() const override { return StatsType::Feed; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Reward", Reward); }
};

}  // namespace ZazeZode::Game
