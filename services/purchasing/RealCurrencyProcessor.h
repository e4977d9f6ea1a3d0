#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IPriceProcessor.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchasingManager.h"

namespace ZazeZode::Modules::Purchasing {

// Pays a real-money price by buying it. The goods come through OnPurchaseSucceeded, not from
// here; a real-money price never blocks a payment of several prices.
class RealCurrencyProcessor : public Adapters::Modules::Economy::IPriceProcessor {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", RealCurrencyProcessor, "ZazeZode.Modules.Purchasing")

public:
    using PricePtr = std::shared_ptr<Adapters::Modules::Economy::IPrice>;
    using EntityPtr = std::shared_ptr<Adapters::Modules::Economy::IEconomyEntity>;

    explicit RealCurrencyProcessor(std::shared_ptr<IPurchasingManager> purchasingManager);
    // The purchasing manager, looked up at the first payment.
    explicit RealCurrencyProcessor(Platform::IObjectResolver& resolver);

    bool IsCompatible(const PricePtr& price) const override;
    bool CheckCanPayPrice(const PricePtr& /*price*/) const override { return true; }
    Platform::Task<bool> PayPrice(PricePtr price, std::string source) override;
    EntityPtr CacheEntity(EntityPtr entity) override { return entity; }

private:
    std::shared_ptr<IPurchasingManager> Manager() const;

    std::shared_ptr<IPurchasingManager> purchasingManager_;
    Platform::Lazy<IPurchasingManager> lazyManager_;
};

}  // namespace ZazeZode::Modules::Purchasing
