#pragma once

#include <memory>
#include <string>

#include "core/contracts/app/IManager.h"
#include "game/board/model/timers/RadioRestorationState.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemsTimeManager;

// Refills of an empty timed generator to its capacity: a limited number a day for watched
// ads, and for currency at a price that grows with each refill bought that day. The daily
// update resets both counters.
class RadioRestorationManager final : public ZazeZode::Core::IManager,
                                      public Economy::IDayUpdatable {
    BUNKER_TYPE("Tarnwell.Game.Board", RadioRestorationManager, "Tarnwell.Game")

public:
    explicit RadioRestorationManager(Platform::IObjectResolver& resolver);

    int AdsCount() const { return state_->AdsCount(); }
    int SpendedCurrencyCount() const { return state_->SpendedCurrencyCount(); }

    // The start price times the refills bought today plus one; none, logged, when the
    // config's start price is no currency.
    std::shared_ptr<ZazeZode::Game::Currency> GetCurrentPrice() const;
    // The caller has paid the current price.
    void RestoreForCurrency(const std::string& itemId);
    // False, with nothing changed, once today's ad refills are used up.
    bool RestoreForAds(const std::string& itemId);
    void RestoreCount(const std::string& itemId);
    void DayUpdate() override;

private:
    std::shared_ptr<const ZazeZode::Game::RestoreRadioConfig> config_;
    std::shared_ptr<RadioRestorationState> state_;
    std::shared_ptr<ItemsTimeManager> itemsTimeManager_;
};

}  // namespace Tarnwell::Game::Board
