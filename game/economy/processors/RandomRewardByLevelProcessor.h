#pragma once

#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/progression/IProgressionManager.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Grants one reward picked evenly from the row of the bunker's level: the row of exactly that
// level, else the last row below it. The pick's grant is started, not awaited, so this take
// has no result of its own. No row, or a row without rewards, grants nothing.
class RandomRewardByLevelProcessor final
    : public RewardProcessorOf<ZazeZode::Adapters::Modules::Economy::RandomRewardByLevel> {
    BUNKER_TYPE("Tarnwell.Game.Economy", RandomRewardByLevelProcessor, "Tarnwell.Game")

public:
    using RandomRewardByLevel = ZazeZode::Adapters::Modules::Economy::RandomRewardByLevel;

    explicit RandomRewardByLevelProcessor(Platform::IObjectResolver& resolver)
        : progressionManager_(resolver.ResolveLazy<Board::IProgressionManager>()),
          rewardsManager_(
              resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()) {}

protected:
    double Calculate(const RandomRewardByLevel& /*reward*/) const override { return 1; }
    Platform::Task<ResultPtr> Take(std::shared_ptr<RandomRewardByLevel> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<Board::IProgressionManager> progressionManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
};

}  // namespace Tarnwell::Game::Economy
