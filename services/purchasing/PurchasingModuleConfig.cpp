/*
 * Wires real-money purchasing into the dependency container and makes RealCurrency known to the
 * JSON layer as a kind of IPrice. Register does both in one call, so a caller needs RegisterTypes
 * alone only when it reads price records without building a container. The reachability given to
 * the constructor is kept until the container creates the manager.
 */
#include "services/purchasing/PurchasingModuleConfig.h"

#include <utility>

#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IEconomyProcessor.h"
#include "core/contracts/economy/IPriceProcessor.h"
#include "platform/json/JsonTypes.h"
#include "services/purchasing/InAppPurchasingConfig.h"
#include "services/purchasing/PurchasingManager.h"
#include "services/purchasing/RealCurrency.h"
#include "services/purchasing/RealCurrencyProcessor.h"

namespace ZazeZode::Modules::Purchasing {

PurchasingModuleConfig::PurchasingModuleConfig(
    std::shared_ptr<Platform::INetworkReachability> reachability)
    : BasePurchasingModuleConfig("PurchasingModuleConfig"),
      reachability_(std::move(reachability)) {}

void PurchasingModuleConfig::RegisterTypes() {
    Platform::JsonTypes<Adapters::Modules::Economy::IPrice>::Register<RealCurrency>();
}

void PurchasingModuleConfig::Register(Platform::ContainerBuilder& builder,
                                      Core::IBehaviourRoot* /*behaviourRoot*/) {
    RegisterTypes();
    builder.RegisterInstance(shared_from_this())
        .As<Core::BasePurchasingModuleConfig, Core::BaseModuleConfig>();
    builder.Register<InAppPurchasingConfig>().As<Core::IJsonConfig, Core::IConfig>();
    // The lambda captures its own copy of the shared pointer rather than this, so it does not
    // depend on the config's lifetime. With a null reachability SetReachability is not called, and
    // the manager keeps its own default.
    builder
        .Register<PurchasingManager>(
            [reachability = reachability_](Platform::IObjectResolver& resolver) {
                auto manager = std::make_shared<PurchasingManager>(resolver);
                if (reachability) manager->SetReachability(reachability);
                return manager;
            })
        .As<IPurchasingManager, Core::IManager>();
    builder.Register<RealCurrencyProcessor>()
        .As<Adapters::Modules::Economy::IPriceProcessor,
            Adapters::Modules::Economy::IEconomyProcessor>();
}

}  // namespace ZazeZode::Modules::Purchasing
