#pragma once

#include "game/board/model/progression/IProgressionManager.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Adds bunker score raised by the feed buffs, cut to a whole number; the level-ups it brings
// run on without being awaited.
class KrakenScoreRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Game::KrakenScoreReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", KrakenScoreRewardProcessor, "Tarnwell.Game")

public:
    explicit KrakenScoreRewardProcessor(Platform::IObjectResolver& resolver)
        : progressionManager_(resolver.ResolveLazy<Board::IProgressionManager>()),
          buffsManager_(resolver.ResolveLazy<IBuffsManager>()) {}

protected:
    double Calculate(const ZazeZode::Game::KrakenScoreReward& reward) const override;
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::KrakenScoreReward> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<Board::IProgressionManager> progressionManager_;
    Platform::Lazy<IBuffsManager> buffsManager_;
};

}  // namespace Tarnwell::Game::Economy
