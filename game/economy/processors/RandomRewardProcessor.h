#pragma once

#include "core/contracts/economy/IRewardsManager.h"
#include "game/data/rewards/RandomReward.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// One weighted draw among the entries whose feature is open (or that wait for none), granted
// through the rewards manager with the same parameters; its result is the drawn entry's.
// The draw is a whole number from 0 to the total weight cut down, both included, and the
// first entry whose running weight reaches it wins, so the first entry has one extra chance.
// Nothing to draw grants nothing.
class RandomRewardProcessor final : public RewardProcessorOf<ZazeZode::Game::RandomReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", RandomRewardProcessor, "Tarnwell.Game")

public:
    explicit RandomRewardProcessor(Platform::IObjectResolver& resolver)
        : availabilityManager_(resolver.ResolveLazy<AvailabilityManager>()),
          rewardsManager_(
              resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()) {}

protected:
    double Calculate(const ZazeZode::Game::RandomReward& /*reward*/) const override { return 1; }
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::RandomReward> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<AvailabilityManager> availabilityManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
};

}  // namespace Tarnwell::Game::Economy
