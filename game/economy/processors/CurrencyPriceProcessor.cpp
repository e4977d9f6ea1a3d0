/*
 * Handles prices that are an amount of one currency, recognised by a dynamic cast.
 * CheckCanPayPrice only asks the wallet and reserves nothing, so PayPrice relies on the outcome of
 * its own spend. Payment runs in a fixed order, spend first and report after, so a refused spend
 * sends no event.
 */
#include "game/economy/processors/CurrencyPriceProcessor.h"

#include <utility>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Game::Currency;

CurrencyPriceProcessor::CurrencyPriceProcessor(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      currencyManager_(resolver.ResolveLazy<ZazeZode::Core::ICurrencyManager>()) {}

bool CurrencyPriceProcessor::IsCompatible(const std::shared_ptr<IPrice>& price) const {
    return dynamic_cast<const Currency*>(price.get()) != nullptr;
}

bool CurrencyPriceProcessor::CheckCanPayPrice(const std::shared_ptr<IPrice>& price) const {
    const auto* currency = dynamic_cast<const Currency*>(price.get());
    // A null price or one of another kind casts to null and gives false before the wallet is
    // asked.
    return currency && currencyManager_->IsCanSpend(currency->CurrencyKey, currency->Amount);
}

Platform::Task<bool> CurrencyPriceProcessor::PayPrice(std::shared_ptr<IPrice> price,
                                                      std::string source) {
    const auto* currency = dynamic_cast<const Currency*>(price.get());
    if (!currency || !currencyManager_->SpendCurrency(currency->CurrencyKey, currency->Amount)) {
        co_return false;
    }
    // Stays null for currencies other than these two, which are paid without an event.
    const char* event = nullptr;
    if (currency->CurrencyKey == ZazeZode::Game::CurrencyKeys::Gold) {
        event = "spend_gold";
    } else if (currency->CurrencyKey == ZazeZode::Game::CurrencyKeys::Hard) {
        event = "spend_hard";
    }
    if (event) {
        // Looked up only after the spend, so a program without analytics still gets true for the
        // payment.
        if (auto analytics = resolver_.ResolveOptional<ZazeZode::Core::IAnalyticsManager>()) {
            Platform::JsonValue parameters = Platform::JsonValue::object();
            parameters["place"] = std::move(source);
            parameters["value"] = currency->Amount;
            analytics->SendEvent(event, std::move(parameters));
        }
    }
    co_return true;
}

std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IEconomyEntity>
CurrencyPriceProcessor::CacheEntity(
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IEconomyEntity> entity) {
    (void)entity;
    return nullptr;
}

}  // namespace Tarnwell::Game::Economy
