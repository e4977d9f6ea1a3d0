/*
 * Refills a generator by one of two paths, which both count the refill in the day's state first
 * and then meet in RestoreCount, where ItemsTimeManager sets the charges. The bought count also
 * drives the price, so GetCurrentPrice has to be read before RestoreForCurrency raises it.
 * DayUpdate zeroes both counts, which brings back the start price and the full ad allowance.
 */
#include "game/board/model/timers/RadioRestorationManager.h"

#include "game/board/model/timers/ItemsTimeManager.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

RadioRestorationManager::RadioRestorationManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<ZazeZode::Game::RestoreRadioConfig>()),
      state_(resolver.Resolve<RadioRestorationState>()),
      itemsTimeManager_(resolver.Resolve<ItemsTimeManager>()) {}

std::shared_ptr<ZazeZode::Game::Currency> RadioRestorationManager::GetCurrentPrice() const {
    const auto* start = dynamic_cast<const ZazeZode::Game::Currency*>(config_->StartPrice.get());
    if (!start) {
        Platform::Log::Error(Platform::LogTag("RadioRestorationManager") +
                             "The start price of a refill is no currency");
        return nullptr;
    }
    // With a start price of 10 and 2 refills bought today this gives 10 * (2 + 1) = 30; with none
    // bought it gives 10. A new Currency is built each time, so the shared config keeps its start
    // amount.
    return std::make_shared<ZazeZode::Game::Currency>(
        start->CurrencyKey, start->Amount * (state_->SpendedCurrencyCount() + 1));
}

void RadioRestorationManager::RestoreForCurrency(const std::string& itemId) {
    // No currency is taken and no limit is checked here; the call just counts the purchase and
    // refills.
    state_->SetCurrencyCount(state_->SpendedCurrencyCount() + 1);
    RestoreCount(itemId);
}

bool RadioRestorationManager::RestoreForAds(const std::string& itemId) {
    // The count is compared before it is raised: with a limit of 3, the counts 0, 1 and 2 pass and
    // the fourth call of the day is refused.
    if (state_->AdsCount() >= config_->AdsLimit) return false;
    state_->SetAdsCount(state_->AdsCount() + 1);
    RestoreCount(itemId);
    return true;
}

void RadioRestorationManager::RestoreCount(const std::string& itemId) {
    itemsTimeManager_->FullRestore(itemId, itemsTimeManager_->GetMaxItemsCount(itemId));
}

void RadioRestorationManager::DayUpdate() {
    state_->SetAdsCount(0);
    state_->SetCurrencyCount(0);
}

}  // namespace Tarnwell::Game::Board
