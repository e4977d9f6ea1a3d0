/*
 * Binds one SDK instance and its settings to the container. The adapter created here shares
 * ownership of this config and reads the key and log switch from it when Init runs, not at
 * registration.
 */
#include "services/analytics/AnalyticsSdkAdapterConfig.h"

#include <stdexcept>
#include <utility>

#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "services/analytics/AnalyticsSdkAdapter.h"

namespace ZazeZode::Modules::Analytics {

AnalyticsSdkAdapterConfig::AnalyticsSdkAdapterConfig(AnalyticsSdkSettings settings,
                                                     std::shared_ptr<Platform::IAnalyticsSdk> sdk)
    : BaseAnalyticsAdapterConfig("AnalyticsSdkAdapterConfig"),
      settings_(std::move(settings)),
      sdk_(std::move(sdk)) {
    // Refusing null here is what lets the adapter call its SDK without checks.
    if (!sdk_) throw std::invalid_argument("AnalyticsSdkAdapterConfig needs an analytics SDK");
}

void AnalyticsSdkAdapterConfig::Register(Platform::ContainerBuilder& builder,
                                         Core::IBehaviourRoot* /*behaviourRoot*/) {
    std::shared_ptr<AnalyticsSdkAdapterConfig> self = shared_from_this();
    builder.RegisterInstance(self).As<BaseAnalyticsAdapterConfig>();
    // The factory captures self by value, so the config stays alive for as long as the factory may
    // still create an adapter.
    builder
        .Register<AnalyticsSdkAdapter>([self](Platform::IObjectResolver&) {
            return std::make_shared<AnalyticsSdkAdapter>(self);
        })
        .As<IAnalyticsAdapter, Core::IPaused, Core::IQuited>();
}

}  // namespace ZazeZode::Modules::Analytics
