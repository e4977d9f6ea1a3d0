#pragma once

#include <memory>

#include "core/modules/BasePurchasingModuleConfig.h"
#include "platform/net/INetworkReachability.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Purchasing {

// The in-app purchasing module: registers this config, InAppPurchasingConfig,
// PurchasingManager and RealCurrencyProcessor, and the real-money price as a price kind of
// the design data. The store adapters come from the store services module. Made with
// make_shared: it registers itself.
class PurchasingModuleConfig : public Core::BasePurchasingModuleConfig,
                               public std::enable_shared_from_this<PurchasingModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", PurchasingModuleConfig,
                "ZazeZode.Modules.Purchasing")

public:
    // reachability: what the platform reports of the network; none means reachable.
    explicit PurchasingModuleConfig(
        std::shared_ptr<Platform::INetworkReachability> reachability = nullptr);

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // The "$type" tags of the module's price records; safe to call more than once.
    static void RegisterTypes();

private:
    std::shared_ptr<Platform::INetworkReachability> reachability_;
};

}  // namespace ZazeZode::Modules::Purchasing
