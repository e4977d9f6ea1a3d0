/*
 * Keeps count of energy refills by ads, by currency and for free, and derives the next currency
 * price from them. The limits and start price come from the config and the counters live in the
 * state object; the energy itself is not touched here.
 */
#include "game/economy/restoration/EnergyAdsRestorationManager.h"

#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Game::Currency;

EnergyAdsRestorationManager::EnergyAdsRestorationManager(Platform::IObjectResolver& resolver)
    : restoreEnergyConfig_(resolver.Resolve<ZazeZode::Game::RestoreEnergyConfig>()),
      state_(resolver.Resolve<EnergyAdsRestorationState>()) {}

std::shared_ptr<Currency> EnergyAdsRestorationManager::GetCurrentPrice() const {
    const auto* start = dynamic_cast<const Currency*>(restoreEnergyConfig_->StartPrice.get());
    if (!start) {
        Platform::Log::Error(Platform::LogTag("EnergyAdsRestorationManager") +
                             "The start price of an energy refill is not a currency");
        return nullptr;
    }
    // The price grows by one start amount per paid refill: from 10, after two refills, it is 30.
    return std::make_shared<Currency>(start->CurrencyKey,
                                      start->Amount * (state_->SpendedCurrencyCount() + 1.0));
}

bool EnergyAdsRestorationManager::RestoreForAds() {
    // With a limit of 3, counts 0 to 2 pass and the fourth try changes nothing.
    if (state_->AdsCount() >= restoreEnergyConfig_->AdsLimit) return false;
    state_->SetAdsCount(state_->AdsCount() + 1);
    return true;
}

void EnergyAdsRestorationManager::RestoreForCurrency() {
    state_->SetCurrencyCount(state_->SpendedCurrencyCount() + 1);
}

void EnergyAdsRestorationManager::FreeRestore() {
    if (state_->FreeRestoreCount() < restoreEnergyConfig_->FreeRestoreCount) {
        state_->SetFreeCount(state_->FreeRestoreCount() + 1);
    }
}

// The free count is left alone, so free refills do not renew daily.
void EnergyAdsRestorationManager::DayUpdate() {
    state_->SetAdsCount(0);
    state_->SetCurrencyCount(0);
}

}  // namespace Tarnwell::Game::Economy
