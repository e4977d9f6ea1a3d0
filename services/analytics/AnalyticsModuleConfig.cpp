/*
 * Wires analytics into the container; the manager asks for every IAnalyticsAdapter when it is
 * built, so the entries of Adapters decide which services receive events.
 */
#include "services/analytics/AnalyticsModuleConfig.h"

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "core/contracts/app/IManager.h"
#include "core/modules/ConfigRegistration.h"
#include "services/analytics/AnalyticsManager.h"

namespace ZazeZode::Modules::Analytics {

void AnalyticsModuleConfig::Register(Platform::ContainerBuilder& builder,
                                     Core::IBehaviourRoot* behaviourRoot) {
    Core::RegisterConfigInstance<Core::BaseAnalyticsModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    for (const std::shared_ptr<BaseAnalyticsAdapterConfig>& adapter : Adapters) {
        // Each config registers its own adapter type, so a new service needs no change here.
        if (adapter) adapter->Register(builder, behaviourRoot);
    }
    builder.Register<AnalyticsManager>().As<Core::IAnalyticsManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::Analytics
