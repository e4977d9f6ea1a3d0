#include "services/storeservices/PhoneStoreModuleConfig.h"

#include <utility>

#include "core/files/IFilesManager.h"
#include "platform/log/Log.h"
#include "services/purchasing/GrantedTransactions.h"
#include "services/storeservices/PhoneStorePurchasingAdapter.h"

namespace ZazeZode::Modules::StoreServices {

PhoneStoreModuleConfig::PhoneStoreModuleConfig(std::shared_ptr<Platform::IStoreService> store)
    : BaseGoogleModuleConfig("PhoneStoreModuleConfig"), store_(std::move(store)) {}

void PhoneStoreModuleConfig::Register(Platform::ContainerBuilder& builder,
                                      Core::IBehaviourRoot* /*behaviourRoot*/) {
    builder.RegisterInstance(shared_from_this())
        .As<Core::BaseGoogleModuleConfig, Core::BaseModuleConfig>();
    if (!store_) {
        Platform::Log::Error(Platform::LogTag("PhoneStoreModuleConfig") +
                             "No billing service: purchases are off");
        return;
    }
    // The billing service itself, for the tools that drive the test store.
    builder.RegisterInstance(store_);
    builder
        .Register<PhoneStorePurchasingAnalyticsAdapter>([](Platform::IObjectResolver& resolver) {
            return std::make_shared<PhoneStorePurchasingAnalyticsAdapter>(
                resolver.ResolveOptional<Purchasing::IPurchaseAnalytics>());
        })
        .As<Purchasing::IPurchasingAnalyticsAdapter>();
    builder
        .Register<PhoneStorePurchasingAdapter>(
            [store = store_](Platform::IObjectResolver& resolver) {
                return std::make_shared<PhoneStorePurchasingAdapter>(
                    store, resolver.Resolve<PhoneStorePurchasingAnalyticsAdapter>(),
                    std::make_shared<Purchasing::GrantedTransactions>(
                        resolver.ResolveOptional<Core::IFilesManager>()));
            })
        .As<Purchasing::IPurchasingAdapter>();
}

}  // namespace ZazeZode::Modules::StoreServices
