#pragma once

#include "game/data/rewards/EnergyReward.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Adds energy: a fixed amount, or a fraction of the kind's pool after its capacity buffs.
// Energy that comes from a fed item is raised by the feed-energy buff of that item's kind.
class EnergyRewardProcessor final : public RewardProcessorOf<ZazeZode::Game::EnergyReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyRewardProcessor, "Tarnwell.Game")

public:
    explicit EnergyRewardProcessor(Platform::IObjectResolver& resolver)
        : energyManager_(resolver.ResolveLazy<EnergyManager>()),
          buffsManager_(resolver.ResolveLazy<IBuffsManager>()) {}

protected:
    double Calculate(const ZazeZode::Game::EnergyReward& reward) const override;
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::EnergyReward> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<EnergyManager> energyManager_;
    Platform::Lazy<IBuffsManager> buffsManager_;
};

}  // namespace Tarnwell::Game::Economy
