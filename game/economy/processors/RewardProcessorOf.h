#pragma once

#include <memory>
#include <utility>

#include "core/contracts/economy/IRewardProcessor.h"

namespace Tarnwell::Game::Economy {

// The part every reward processor shares: it serves the records of one kind (derived kinds
// included) and hands them on typed. A record of another kind is not taken: no check passes,
// it is worth 0 and its grant gives nothing. A processor keeps no cached form of its records
// unless it says otherwise.
template <class TReward>
class RewardProcessorOf : public ZazeZode::Adapters::Modules::Economy::IRewardProcessor {
public:
    using IReward = ZazeZode::Adapters::Modules::Economy::IReward;
    using ITakeResult = ZazeZode::Adapters::Modules::Economy::ITakeResult;
    using IEconomyEntity = ZazeZode::Adapters::Modules::Economy::IEconomyEntity;
    using TakeParamsList = ZazeZode::Adapters::Modules::Economy::TakeParamsList;
    using ResultPtr = std::shared_ptr<ITakeResult>;

    bool IsCompatible(const std::shared_ptr<IReward>& reward) const final {
        return dynamic_cast<const TReward*>(reward.get()) != nullptr;
    }
    bool CheckCanTakeReward(const std::shared_ptr<IReward>& reward) const final {
        const auto* typed = dynamic_cast<const TReward*>(reward.get());
        return typed && CheckCanTake(*typed);
    }
    double CalculateReward(const std::shared_ptr<IReward>& reward) const final {
        const auto* typed = dynamic_cast<const TReward*>(reward.get());
        return typed ? Calculate(*typed) : 0;
    }
    Platform::Task<ResultPtr> TakeReward(std::shared_ptr<IReward> reward,
                                         TakeParamsList takeParams) final {
        std::shared_ptr<TReward> typed = std::dynamic_pointer_cast<TReward>(reward);
        if (!typed) return Nothing();
        return Take(std::move(typed), std::move(takeParams));
    }
    std::shared_ptr<IEconomyEntity> CacheEntity(std::shared_ptr<IEconomyEntity> entity) override {
        (void)entity;
        return nullptr;
    }

protected:
    virtual bool CheckCanTake(const TReward& reward) const {
        (void)reward;
        return true;
    }
    virtual double Calculate(const TReward& reward) const {
        (void)reward;
        return 0;
    }
    virtual Platform::Task<ResultPtr> Take(std::shared_ptr<TReward> reward,
                                           TakeParamsList takeParams) = 0;

    // The record itself, for the processors that keep records as they are.
    static std::shared_ptr<IEconomyEntity> Itself(std::shared_ptr<IEconomyEntity> entity) {
        return std::dynamic_pointer_cast<TReward>(entity) ? entity : nullptr;
    }
    static Platform::Task<ResultPtr> Nothing() { co_return nullptr; }

    // The first take parameter of the kind, or none.
    template <class TParams>
    static std::shared_ptr<TParams> FirstOf(const TakeParamsList& takeParams) {
        for (const auto& params : takeParams) {
            if (auto typed = std::dynamic_pointer_cast<TParams>(params)) return typed;
        }
        return nullptr;
    }
};

}  // namespace Tarnwell::Game::Economy
