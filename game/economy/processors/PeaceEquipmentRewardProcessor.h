/*
 * Connects equipment rewards to the equipments manager. The base matches the record and calls
 * Take, which reports the kind and count only when the manager accepted them; otherwise its result
 * is null.
 */
#pragma once

#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Owns pieces of one bunker-equipment kind at level 1. A kind the design data lacks grants
// nothing.
class PeaceEquipmentRewardProcessor final
    : public RewardProcessorOf<ZazeZode::Game::PeaceEquipmentReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", PeaceEquipmentRewardProcessor, "Tarnwell.Game")

public:
    explicit PeaceEquipmentRewardProcessor(Platform::IObjectResolver& resolver)
        : equipmentsManager_(resolver.ResolveLazy<PeaceEquipmentsManager>()) {}

    // The record serves as its own cached form; an entity of another kind yields null.
    std::shared_ptr<IEconomyEntity> CacheEntity(std::shared_ptr<IEconomyEntity> entity) override {
        return Itself(std::move(entity));
    }

protected:
    // This is the plain piece count. The design data is not consulted, so a kind that Take turns
    // down still counts here.
    double Calculate(const ZazeZode::Game::PeaceEquipmentReward& reward) const override {
        return reward.Count;
    }
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::PeaceEquipmentReward> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<PeaceEquipmentsManager> equipmentsManager_;
};

}  // namespace Tarnwell::Game::Economy
