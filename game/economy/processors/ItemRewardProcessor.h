#pragma once

#include "game/board/model/items/IItemsFactory.h"
#include "game/board/model/slots/ISlotsManager.h"
#include "game/data/rewards/ItemReward.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Places board items, all of them or none: without a free slot for each, nothing is made
// and the board is told it is full (also when only asked). The first item goes to the
// target slot of the take while that slot is free; every other one to the free slot with
// the lowest index, so no item lands on another.
class ItemRewardProcessor final : public RewardProcessorOf<ZazeZode::Game::ItemReward> {
    BUNKER_TYPE("Tarnwell.Game.Economy", ItemRewardProcessor, "Tarnwell.Game")

public:
    explicit ItemRewardProcessor(Platform::IObjectResolver& resolver)
        : slotsManager_(resolver.ResolveLazy<Board::ISlotsManager>()),
          itemsFactory_(resolver.ResolveLazy<Board::IItemsFactory>()) {}

protected:
    bool CheckCanTake(const ZazeZode::Game::ItemReward& reward) const override;
    double Calculate(const ZazeZode::Game::ItemReward& reward) const override {
        return reward.Count;
    }
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::ItemReward> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<Board::ISlotsManager> slotsManager_;
    Platform::Lazy<Board::IItemsFactory> itemsFactory_;
};

}  // namespace Tarnwell::Game::Economy
