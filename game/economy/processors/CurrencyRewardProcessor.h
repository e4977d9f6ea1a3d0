/*
 * Handles rewards that are a plain amount of currency, whose worth is that amount with no rate
 * applied between currencies. Taking one goes through the wallet, held lazily and fetched through
 * its handle.
 */
#pragma once

#include "core/contracts/currency/ICurrencyManager.h"
#include "game/data/rewards/Currency.h"
#include "game/economy/processors/RewardProcessorOf.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Adds a currency reward to the wallet; its result counts the amount cut toward zero.
class CurrencyRewardProcessor final : public RewardProcessorOf<ZazeZode::Game::Currency> {
    BUNKER_TYPE("Tarnwell.Game.Economy", CurrencyRewardProcessor, "Tarnwell.Game")

public:
    explicit CurrencyRewardProcessor(Platform::IObjectResolver& resolver)
        : currencyManager_(resolver.ResolveLazy<ZazeZode::Core::ICurrencyManager>()) {}

    std::shared_ptr<IEconomyEntity> CacheEntity(std::shared_ptr<IEconomyEntity> entity) override {
        // The pointer is moved on, so the parameter must not be used after this call.
        return Itself(std::move(entity));
    }

protected:
    double Calculate(const ZazeZode::Game::Currency& reward) const override {
        // The fraction is kept here: 2.7 is worth 2.7, although the take result counts 2.
        return reward.Amount;
    }
    Platform::Task<ResultPtr> Take(std::shared_ptr<ZazeZode::Game::Currency> reward,
                                   TakeParamsList takeParams) override;

private:
    Platform::Lazy<ZazeZode::Core::ICurrencyManager> currencyManager_;
};

}  // namespace Tarnwell::Game::Economy
