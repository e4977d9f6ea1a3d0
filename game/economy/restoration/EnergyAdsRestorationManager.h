#pragma once

#include <memory>

#include "core/contracts/app/IManager.h"
#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/restoration/EnergyAdsRestorationState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The refills that the energy-restore screen sells: a few for an ad each day, any number for
// currency at a price that rises with each one bought that day, and a few free ones for
// good. The screen pays and fills the pool; this counts.
class EnergyAdsRestorationManager final : public ZazeZode::Core::IManager, public IDayUpdatable {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyAdsRestorationManager, "Tarnwell.Game")

public:
    // The refill config and the state.
    explicit EnergyAdsRestorationManager(Platform::IObjectResolver& resolver);

    int AdsCount() const { return state_->AdsCount(); }
    int SpendedCurrencyCount() const { return state_->SpendedCurrencyCount(); }
    int FreeCount() const { return state_->FreeRestoreCount(); }

    // The start price times the refills bought today plus one; none, logged, when the start
    // price is not a currency.
    std::shared_ptr<ZazeZode::Game::Currency> GetCurrentPrice() const;
    // Counts a refill for an ad; false, with nothing counted, at today's limit.
    bool RestoreForAds();
    void RestoreForCurrency();
    // Counts a free refill while any is left.
    void FreeRestore();

    // A new day: ads and currency refills start over; the free ones do not come back.
    void DayUpdate() override;

private:
    std::shared_ptr<const ZazeZode::Game::RestoreEnergyConfig> restoreEnergyConfig_;
    std::shared_ptr<EnergyAdsRestorationState> state_;
};

}  // namespace Tarnwell::Game::Economy
