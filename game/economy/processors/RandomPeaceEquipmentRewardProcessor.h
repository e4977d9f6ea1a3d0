#pragma once

#include "core/contracts/economy/IRewardsManager.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// One draw from [0, 1) for the whole record; every row whose chance reaches it grants its
// count of pieces, each picked evenly (repeats allowed) among the kinds of its rarity, and all
// pieces are granted together through the rewards manager, so pieces of one kind merge into
// one result. A rarity without kinds grants nothing for its row.
class RandomPeaceEquipmentRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Game::RandomPeaceEquipmentReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", RandomPeaceEquipmentRewardProcessor, "Tarnwell.Game")

public:
    explicit RandomPeaceEquipmentRewardProcessor(Platform::IObjectResolver& resolver)
        : rewardsManager_(
              resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()),
          config_(resolver.ResolveLazy<ZazeZode::Game::PeaceEquipmentsConfig>()) {}

    std::shared_ptr<IEconomyEntity> CacheEntity(std::shared_ptr<IEconomyEntity> entity) override {
        return Itself(std::move(entity));
    }

protected:
    Platform::Task<ResultPtr> Take(
        std::shared_ptr<ZazeZode::Game::RandomPeaceEquipmentReward> reward,
        TakeParamsList takeParams) override;

private:
    // Count pieces of the rarity, as rewards of one piece each.
    std::vector<std::shared_ptr<IReward>> GenerateRandomEquipment(
        ZazeZode::Game::PeaceEquipmentRarityType rarity, int count) const;

    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<ZazeZode::Game::PeaceEquipmentsConfig> config_;
};

}  // namespace Tarnwell::Game::Economy
