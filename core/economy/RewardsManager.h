#pragma once

#include <memory>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IRewardProcessor.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/economy/EconomyProcessors.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Economy {

namespace Contracts = Adapters::Modules::Economy;

// Grants rewards through the first registered reward processor compatible with each, without
// testing them first (callers that need it ask CheckCanTakeReward). The results of a frame's
// grants are kept and published together, merged, on the next tick of the chronometer; a
// grant given an IgnoreObserveTakeParams is kept out of the publication.
class RewardsManager final : public Contracts::IRewardsManager {
    BUNKER_TYPE("ZazeZode.Modules.Economy", RewardsManager, "ZazeZode.Modules.Economy")

public:
    // Init resolves the chronometer and every registered IRewardProcessor, in registration
    // order.
    explicit RewardsManager(Platform::IObjectResolver& resolver);
    RewardsManager(std::shared_ptr<Core::IChronometerManager> chronometerManager,
                   std::vector<std::shared_ptr<Contracts::IRewardProcessor>> processors);

    // Subscribes to the chronometer's scaled frame tick for the life of the manager.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // Subscribers get the list for the length of the call; they copy what they keep.
    Platform::Observable<Contracts::TakeResultList> OnTakeRewards() const override {
        return onTakeRewards_.AsObservable();
    }
    bool CheckCanTakeReward(const std::shared_ptr<Contracts::IReward>& reward) const override;
    double CalculateReward(const std::shared_ptr<Contracts::IReward>& reward) const override;
    Platform::Task<std::shared_ptr<Contracts::ITakeResult>> TakeReward(
        std::shared_ptr<Contracts::IReward> reward,
        Contracts::TakeParamsList takeParams = {}) override;
    // The results merged as they come: each is offered to the ones kept before it, oldest
    // first, and kept only when none absorbs it.
    Platform::Task<Contracts::TakeResultList> TakeRewards(
        std::vector<std::shared_ptr<Contracts::IReward>> rewards,
        Contracts::TakeParamsList takeParams = {}) override;
    std::shared_ptr<Contracts::IReward> CacheReward(
        std::shared_ptr<Contracts::IReward> reward) override;

    // The publication of one tick; the chronometer's tick calls it.
    void OnTick();

private:
    using Processors = EconomyProcessors<Contracts::IRewardProcessor, Contracts::IReward>;

    // Logs when none is compatible (or the reward is missing).
    Contracts::IRewardProcessor* GetCompatibleCollector(
        const std::shared_ptr<Contracts::IReward>& reward) const;
    // The same, with the manager's own line for a grant that finds no processor.
    Contracts::IRewardProcessor* GetCollectorToTake(
        const std::shared_ptr<Contracts::IReward>& reward) const;

    Platform::IObjectResolver* objectResolver_ = nullptr;
    std::shared_ptr<Core::IChronometerManager> chronometerManager_;
    Processors processors_;
    Contracts::TakeResultList cachedTakeResults_;
    // The list being published; results taken by a subscriber go to the next tick's.
    Contracts::TakeResultList publishing_;
    Platform::Subject<Contracts::TakeResultList> onTakeRewards_;
    Platform::Disposable tickSubscription_;
};

}  // namespace ZazeZode::Modules::Economy
