#include "core/economy/RewardsManager.h"

#include <algorithm>
#include <utility>

#include "core/contracts/RuntimeClassName.h"
#include "core/contracts/economy/IgnoreObserveTakeParams.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Economy {

namespace {

const std::string kTag = Platform::LogTag("RewardsManager");

bool IsIgnoreObserve(const Contracts::TakeParamsList& takeParams) {
    return std::any_of(takeParams.begin(), takeParams.end(),
                       [](const std::shared_ptr<Contracts::ITakeParams>& parameter) {
                           return dynamic_cast<const Contracts::IgnoreObserveTakeParams*>(
                                      parameter.get()) != nullptr;
                       });
}

std::string KindName(const std::shared_ptr<Contracts::IReward>& reward) {
    return reward ? Core::RuntimeClassNameOf(*reward) : "none";
}

// Offers the result to the kept ones, oldest first; kept when none absorbs it.
void Merge(Contracts::TakeResultList& kept, std::shared_ptr<Contracts::ITakeResult> result) {
    for (const std::shared_ptr<Contracts::ITakeResult>& older : kept) {
        if (older->TryToCombine(result)) return;
    }
    kept.push_back(std::move(result));
}

}  // namespace

RewardsManager::RewardsManager(Platform::IObjectResolver& resolver) : objectResolver_(&resolver) {}

RewardsManager::RewardsManager(std::shared_ptr<Core::IChronometerManager> chronometerManager,
                               std::vector<std::shared_ptr<Contracts::IRewardProcessor>> processors)
    : chronometerManager_(std::move(chronometerManager)) {
    processors_.Set(std::move(processors));
}

Platform::Task<Common::Utils::AsyncResult<>> RewardsManager::Init() {
    if (objectResolver_) {
        chronometerManager_ = objectResolver_->Resolve<Core::IChronometerManager>();
        processors_.Set(objectResolver_->ResolveAll<Contracts::IRewardProcessor>());
    }
    if (chronometerManager_) {
        tickSubscription_ = chronometerManager_->OnTick().Subscribe([this](float) { OnTick(); });
    }
    co_return Common::Utils::AsyncResult<>();
}

Contracts::IRewardProcessor* RewardsManager::GetCompatibleCollector(
    const std::shared_ptr<Contracts::IReward>& reward) const {
    Contracts::IRewardProcessor* processor = reward ? processors_.Find(reward) : nullptr;
    if (!processor) Platform::Log::Error("Not Found Compatible Collector:" + KindName(reward));
    return processor;
}

Contracts::IRewardProcessor* RewardsManager::GetCollectorToTake(
    const std::shared_ptr<Contracts::IReward>& reward) const {
    Contracts::IRewardProcessor* processor = GetCompatibleCollector(reward);
    if (!processor)
        Platform::Log::Error(kTag + "Not Found Compatible Collector: " + KindName(reward));
    return processor;
}

bool RewardsManager::CheckCanTakeReward(const std::shared_ptr<Contracts::IReward>& reward) const {
    const Contracts::IRewardProcessor* processor = GetCompatibleCollector(reward);
    return processor && processor->CheckCanTakeReward(reward);
}

double RewardsManager::CalculateReward(const std::shared_ptr<Contracts::IReward>& reward) const {
    const Contracts::IRewardProcessor* processor = GetCompatibleCollector(reward);
    return processor ? processor->CalculateReward(reward) : 0.0;
}

Platform::Task<std::shared_ptr<Contracts::ITakeResult>> RewardsManager::TakeReward(
    std::shared_ptr<Contracts::IReward> reward, Contracts::TakeParamsList takeParams) {
    Contracts::IRewardProcessor* processor = GetCollectorToTake(reward);
    if (!processor) co_return nullptr;
    const bool ignoreObserve = IsIgnoreObserve(takeParams);
    std::shared_ptr<Contracts::ITakeResult> result =
        co_await processor->TakeReward(std::move(reward), std::move(takeParams));
    if (result && !ignoreObserve) cachedTakeResults_.push_back(result);
    co_return result;
}

Platform::Task<Contracts::TakeResultList> RewardsManager::TakeRewards(
    std::vector<std::shared_ptr<Contracts::IReward>> rewards,
    Contracts::TakeParamsList takeParams) {
    Contracts::TakeResultList results;
    results.reserve(rewards.size());
    const bool ignoreObserve = IsIgnoreObserve(takeParams);
    for (std::shared_ptr<Contracts::IReward>& reward : rewards) {
        Contracts::IRewardProcessor* processor = GetCollectorToTake(reward);
        if (!processor) continue;
        std::shared_ptr<Contracts::ITakeResult> result =
            co_await processor->TakeReward(std::move(reward), takeParams);
        if (result) Merge(results, std::move(result));
    }
    if (!ignoreObserve) {
        cachedTakeResults_.insert(cachedTakeResults_.end(), results.begin(), results.end());
    }
    co_return results;
}

std::shared_ptr<Contracts::IReward> RewardsManager::CacheReward(
    std::shared_ptr<Contracts::IReward> reward) {
    Contracts::IRewardProcessor* processor = GetCompatibleCollector(reward);
    if (!processor) return nullptr;
    return std::dynamic_pointer_cast<Contracts::IReward>(processor->CacheEntity(std::move(reward)));
}

void RewardsManager::OnTick() {
    if (cachedTakeResults_.empty()) return;
    publishing_.swap(cachedTakeResults_);
    // Earlier results absorb later ones, never the reverse; an absorbed one leaves the list
    // and the next takes its place.
    for (std::size_t i = 0; i < publishing_.size(); ++i) {
        Contracts::ITakeResult& older = *publishing_[i];
        std::size_t write = i + 1;
        for (std::size_t read = i + 1; read < publishing_.size(); ++read) {
            if (older.TryToCombine(publishing_[read])) continue;
            if (write != read) publishing_[write] = std::move(publishing_[read]);
            ++write;
        }
        publishing_.resize(write);
    }
    onTakeRewards_.OnNext(publishing_);
    publishing_.clear();
}

}  // namespace ZazeZode::Modules::Economy
