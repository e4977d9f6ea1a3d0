/*
 * Ties boost rewards to the boosts manager: valuing one reads the boost's data there, and taking
 * one adds the boost there. The manager is held lazily, so both paths share the one handle.
 */
#pragma once

#include "game/data/rewards/BoostReward.h"
#include "game/economy/boosts/BoostsManager.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Owns the reward's boost for good; it is worth the sum of its buffs' values.
class BoostRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Adapters::Modules::Economy::BoostReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", BoostRewardProcessor, "Tarnwell.Game")

public:
    using BoostReward = ZazeZode::Adapters::Modules::Economy::BoostReward;

    explicit BoostRewardProcessor(Platform::IObjectResolver& resolver)
        : boostsManager_(resolver.ResolveLazy<BoostsManager>()) {}

protected:
    double Calculate(const BoostReward& reward) const override;
    Platform::Task<ResultPtr> Take(std::shared_ptr<BoostReward> reward,
                                   TakeParamsList /*takeParams*/) override {
        // Calculate is not consulted, so a boost whose worth comes to 0 is still handed to the
        // manager.
        boostsManager_->AddBoost(reward->BoostKey.ToString());
        // The take has no result object to describe the boost.
        co_return nullptr;
    }

private:
    Platform::Lazy<BoostsManager> boostsManager_;
};

}  // namespace Tarnwell::Game::Economy
