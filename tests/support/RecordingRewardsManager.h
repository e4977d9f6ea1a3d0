#pragma once
// A rewards manager that grants nothing: it records the rewards of every grant, in order,
// and, while `hold` is set, keeps each grant waiting until the test releases it.

#include <deque>
#include <memory>
#include <vector>

#include "core/contracts/economy/IRewardsManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

class RecordingRewardsManager final : public ZazeZode::Adapters::Modules::Economy::IRewardsManager {
public:
    using IReward = ZazeZode::Adapters::Modules::Economy::IReward;
    using ITakeResult = ZazeZode::Adapters::Modules::Economy::ITakeResult;
    using TakeParamsList = ZazeZode::Adapters::Modules::Economy::TakeParamsList;
    using TakeResultList = ZazeZode::Adapters::Modules::Economy::TakeResultList;

    // The rewards of each grant, in the order the grants began.
    std::vector<std::vector<std::shared_ptr<IReward>>> granted;
    bool hold = false;

    std::size_t Waiting() const { return held_.size(); }
    // Ends the oldest waiting grant.
    void Release() {
        Platform::CompletionSource<void> oldest = held_.front();
        held_.pop_front();
        oldest.TrySetResult();
    }

    Platform::Observable<TakeResultList> OnTakeRewards() const override { return taken_; }
    bool CheckCanTakeReward(const std::shared_ptr<IReward>&) const override { return true; }
    double CalculateReward(const std::shared_ptr<IReward>&) const override { return 0; }
    Platform::Task<std::shared_ptr<ITakeResult>> TakeReward(std::shared_ptr<IReward> reward,
                                                            TakeParamsList) override {
        granted.push_back({std::move(reward)});
        co_return nullptr;
    }
    Platform::Task<TakeResultList> TakeRewards(std::vector<std::shared_ptr<IReward>> rewards,
                                               TakeParamsList) override {
        granted.push_back(std::move(rewards));
        if (hold) {
            Platform::CompletionSource<void> release;
            held_.push_back(release);
            co_await release.GetTask();
        }
        co_return TakeResultList{};
    }
    std::shared_ptr<IReward> CacheReward(std::shared_ptr<IReward> reward) override {
        return reward;
    }

private:
    std::deque<Platform::CompletionSource<void>> held_;
    Platform::Subject<TakeResultList> taken_;
};

}  // namespace TestSupport
