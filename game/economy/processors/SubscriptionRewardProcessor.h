/*
 * Switches on the subscription named by a reward through the subscription manager. Only the
 * granting step is defined here; the base supplies the rest, so the check passes for each record
 * of this kind, its calculated value is 0 and no cached form is kept.
 */
#pragma once

#include "game/data/rewards/SubscriptionReward.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Starts the reward's subscription (again, when it runs: the period restarts).
class SubscriptionRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Adapters::Modules::Economy::SubscriptionReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", SubscriptionRewardProcessor, "Tarnwell.Game")

public:
    using SubscriptionReward = ZazeZode::Adapters::Modules::Economy::SubscriptionReward;

    explicit SubscriptionRewardProcessor(Platform::IObjectResolver& resolver)
        : subscriptionManager_(resolver.ResolveLazy<SubscriptionManager>()) {}

protected:
    Platform::Task<ResultPtr> Take(std::shared_ptr<SubscriptionReward> reward,
                                   TakeParamsList /*takeParams*/) override {
        // The flag is fixed to true, so this processor can start a subscription but not end one.
        // The null result carries no news of the outcome.
        subscriptionManager_->SetSubscriptionState(reward->SubscriptionKey.ToString(), true);
        co_return nullptr;
    }

private:
    Platform::Lazy<SubscriptionManager> subscriptionManager_;
};

}  // namespace Tarnwell::Game::Economy
