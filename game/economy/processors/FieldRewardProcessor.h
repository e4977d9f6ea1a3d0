/*
 * Hands the id of a field reward to the slots manager. The grant comes in through the base class,
 * which has already matched the record's kind, and it leaves no take result behind.
 */
#pragma once

#include "game/board/model/slots/ISlotsManager.h"
#include "game/data/rewards/FieldReward.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Switches the board to the reward's field.
class FieldRewardProcessor final : public RewardProcessorOf<ZazeZode::Game::FieldReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", FieldRewardProcessor, "Tarnwell.Game")

public:
    explicit FieldRewardProcessor(Platform::IObjectResolver& resolver)
        : slotsManager_(resolver.ResolveLazy<Board::ISlotsManager>()) {}

    // Unlike the base, which keeps no cached form, this returns the same record, or null when the
    // entity is of another kind.
    std::shared_ptr<IEconomyEntity> CacheEntity(std::shared_ptr<IEconomyEntity> entity) override {
        return Itself(std::move(entity));
    }

protected:
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::FieldReward> reward,
                                   TakeParamsList /*takeParams*/) override {
        // The id goes over as text, and the take parameters have no say in it.
        slotsManager_->SetNewField(reward->Id.ToString());
        co_return nullptr;
    }

private:
    Platform::Lazy<Board::ISlotsManager> slotsManager_;
};

}  // namespace Tarnwell::Game::Economy
