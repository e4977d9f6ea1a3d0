/*
 * Defines how one kind of reward is matched, checked, valued and granted.
 */
#pragma once

#include <memory>

#include "core/contracts/economy/IEconomyProcessor.h"
#include "core/contracts/economy/IReward.h"
#include "core/contracts/economy/ITakeParams.h"
#include "core/contracts/economy/ITakeResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Adapters::Modules::Economy {

// The virtual base lets one class serve both prices and rewards with a single CacheEntity.
class IRewardProcessor : public virtual IEconomyProcessor {
public:
    // The rewards manager takes the first processor that answers true; with none, its own check
    // gives false and its amount is 0.
    virtual bool IsCompatible(const std::shared_ptr<IReward>& reward) const = 0;
    virtual bool CheckCanTakeReward(const std::shared_ptr<IReward>& reward) const = 0;
    virtual double CalculateReward(const std::shared_ptr<IReward>& reward) const = 0;
    // The result may be null.
    virtual Platform::Task<std::shared_ptr<ITakeResult>> TakeReward(std::shared_ptr<IReward> reward,
                                                                    TakeParamsList takeParams) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
