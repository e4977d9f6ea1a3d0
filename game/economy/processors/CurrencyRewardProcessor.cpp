/*
 * Credits the reward's currency to the wallet and reports what was taken.
 */
#include "game/economy/processors/CurrencyRewardProcessor.h"

#include "common/masked/MaskedMath.h"
#include "game/economy/CurrencyTakeResult.h"

namespace Tarnwell::Game::Economy {

Platform::Task<CurrencyRewardProcessor::ResultPtr> CurrencyRewardProcessor::Take(
    std::shared_ptr<ZazeZode::Game::Currency> reward, TakeParamsList /*takeParams*/) {
    currencyManager_->AddCurrency(reward->CurrencyKey, reward->Amount);
    // Only the reported figure is cut: an amount of 2.7 goes to the wallet call as it is and is
    // reported as 2.
    co_return std::make_shared<ZazeZode::Game::CurrencyTakeResult>(
        reward->CurrencyKey, ZazeZode::Common::MaskedMath::Truncate<int>(reward->Amount));
}

}  // namespace Tarnwell::Game::Economy
