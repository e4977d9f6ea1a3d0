#pragma once

#include <memory>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IReward.h"
#include "core/contracts/economy/ITakeParams.h"
#include "core/contracts/economy/ITakeResult.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Adapters::Modules::Economy {

using TakeResultList = std::vector<std::shared_ptr<ITakeResult>>;

// Grants rewards through the first compatible reward processor and publishes the results
// of a frame together on the next tick.
class IRewardsManager : public Core::IManager {
public:
    virtual Platform::Observable<TakeResultList> OnTakeRewards() const = 0;
    // False when no processor is compatible.
    virtual bool CheckCanTakeReward(const std::shared_ptr<IReward>& reward) const = 0;
    // 0 when no processor is compatible.
    virtual double CalculateReward(const std::shared_ptr<IReward>& reward) const = 0;
    // The result may be null.
    virtual Platform::Task<std::shared_ptr<ITakeResult>> TakeReward(
        std::shared_ptr<IReward> reward, TakeParamsList takeParams = {}) = 0;
    virtual Platform::Task<TakeResultList> TakeRewards(
        std::vector<std::shared_ptr<IReward>> rewards, TakeParamsList takeParams = {}) = 0;
    virtual std::shared_ptr<IReward> CacheReward(std::shared_ptr<IReward> reward) = 0;
};

}  // namespace ZazeZode::Adapters::Modules::Economy
