/*
 * Passes the key of an open-condition reward to the availability manager, which opens the feature.
 * The processor keeps no state of its own and relies on the base for matching the record's kind.
 */
#pragma once

#include "game/data/rewards/OpenConditionReward.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Opens the reward's feature.
class OpenConditionRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Game::OpenConditionReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", OpenConditionRewardProcessor, "Tarnwell.Game")

public:
    explicit OpenConditionRewardProcessor(Platform::IObjectResolver& resolver)
        : availabilityManager_(resolver.ResolveLazy<AvailabilityManager>()) {}

protected:
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::OpenConditionReward> reward,
                                   TakeParamsList /*takeParams*/) override {
        // The call is complete before the coroutine returns, and the null result means there is
        // nothing to report, not that the grant failed.
        availabilityManager_->OpenFeature(reward->OpenConditionKey);
        co_return nullptr;
    }

private:
    Platform::Lazy<AvailabilityManager> availabilityManager_;
};

}  // namespace Tarnwell::Game::Economy
