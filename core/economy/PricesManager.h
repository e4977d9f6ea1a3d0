#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IPriceProcessor.h"
#include "core/contracts/economy/IPricesManager.h"
#include "core/economy/EconomyProcessors.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Economy {

namespace Contracts = Adapters::Modules::Economy;

// Tests and pays prices through the first registered price processor compatible with each.
// A list is paid all or nothing: it is refused unless every price can be paid, and it
// reports success only when every payment did. A real-money price is a purchase of its own
// and is refused in a list with other prices. A null price costs nothing.
class PricesManager final : public Contracts::IPricesManager {
    BUNKER_TYPE("ZazeZode.Modules.Economy", PricesManager, "ZazeZode.Modules.Economy")

public:
    // Init resolves every registered IPriceProcessor, in registration order.
    explicit PricesManager(Platform::IObjectResolver& resolver);
    explicit PricesManager(std::vector<std::shared_ptr<Contracts::IPriceProcessor>> processors);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    bool CheckCanPayPrice(const std::shared_ptr<Contracts::IPrice>& price) const override;
    bool CheckCanPayPrices(
        const std::vector<std::shared_ptr<Contracts::IPrice>>& pricesList) const override;
    Platform::Task<bool> PayPrice(std::shared_ptr<Contracts::IPrice> price,
                                  std::string source) override;
    Platform::Task<bool> PayPrices(std::vector<std::shared_ptr<Contracts::IPrice>> pricesList,
                                   std::string source) override;
    std::shared_ptr<Contracts::IPrice> CachePrice(
        std::shared_ptr<Contracts::IPrice> price) override;

private:
    using Processors = EconomyProcessors<Contracts::IPriceProcessor, Contracts::IPrice>;

    void SetProcessors(std::vector<std::shared_ptr<Contracts::IPriceProcessor>> processors);
    // Logs when none is compatible.
    Contracts::IPriceProcessor* GetCompatibleProcessor(
        const std::shared_ptr<Contracts::IPrice>& price) const;
    bool IsRealMoney(const Contracts::IPriceProcessor* processor) const;
    // More than one price, one of them paid with real money.
    bool MixesRealMoney(const std::vector<std::shared_ptr<Contracts::IPrice>>& pricesList) const;

    Platform::IObjectResolver* objectResolver_ = nullptr;
    Processors processors_;
    std::vector<const Contracts::IPriceProcessor*> realMoneyProcessors_;
};

}  // namespace ZazeZode::Modules::Economy
