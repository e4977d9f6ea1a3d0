#pragma once

#include "game/board/model/chests/IChestsManager.h"
#include "game/data/rewards/ChestReward.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Opens a chest of the chests config at once; its result holds what the chest granted. The
// take's parameters are not passed on to the chest's rewards. A chest the config lacks grants
// nothing.
class ChestRewardProcessor final : public RewardProcessorOf<ZazeZode::Game::ChestReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", ChestRewardProcessor, "Tarnwell.Game")

public:
    explicit ChestRewardProcessor(Platform::IObjectResolver& resolver)
        : chestsManager_(resolver.ResolveLazy<Board::IChestsManager>()) {}

protected:
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::ChestReward> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<Board::IChestsManager> chestsManager_;
};

}  // namespace Tarnwell::Game::Economy
