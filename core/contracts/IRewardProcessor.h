#pragma once

#include <memory>

#include "core/contracts/IEconomyProcessor.h"
#include "core/contracts/IReward.h"
#include "core/contracts/ITakeParams.h"
#include "core/contracts/ITakeResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Adapters::Modules::Economy {

class IRewardProcessor : public virtual IEconomyProcessor {
public:
    virtual bool IsCompatible(const std::shared_ptr<IReward>& reward) const = 0;
    virtual bool CheckCanTakeReward(const std::shared_ptr<IReward>& reward) const = 0;
    virtual double CalculateReward(const std::shared_ptr<IReward>& reward) const = 0;
    // The result may be null.
    virtual Platform::Task<std::shared_ptr<ITakeResult>> TakeReward(std::shared_ptr<IReward> reward,
                                                                    TakeParamsList takeParams) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
