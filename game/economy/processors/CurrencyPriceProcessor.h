#pragma once

#include <memory>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPriceProcessor.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Pays a currency price from the wallet. Spending the soft or the hard currency is reported
// to analytics ("spend_gold", "spend_hard") with the place of the payment and the amount.
class CurrencyPriceProcessor final : public ZazeZode::Adapters::Modules::Economy::IPriceProcessor {
    BUNKER_TYPE("Tarnwell.Game.Economy", CurrencyPriceProcessor, "Tarnwell.Game")

public:
    using IPrice = ZazeZode::Adapters::Modules::Economy::IPrice;

    // The wallet at first use; analytics at each payment, skipped while the program has none.
    explicit CurrencyPriceProcessor(Platform::IObjectResolver& resolver);

    bool IsCompatible(const std::shared_ptr<IPrice>& price) const override;
    bool CheckCanPayPrice(const std::shared_ptr<IPrice>& price) const override;
    // False, with nothing reported, when the wallet is short.
    Platform::Task<bool> PayPrice(std::shared_ptr<IPrice> price, std::string source) override;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IEconomyEntity> entity) override;

private:
    Platform::IObjectResolver& resolver_;
    Platform::Lazy<ZazeZode::Core::ICurrencyManager> currencyManager_;
};

}  // namespace Tarnwell::Game::Economy
