#pragma once

#include <memory>
#include <vector>

#include "core/modules/BaseAnalyticsModuleConfig.h"
#include "platform/types/TypeName.h"
#include "services/analytics/BaseAnalyticsAdapterConfig.h"

namespace ZazeZode::Modules::Analytics {

// The "Analytics" module. Register adds this config, then each adapter of Adapters in order
// (empty entries skipped), then AnalyticsManager (as IAnalyticsManager and a manager). Made
// with make_shared: it registers itself.
class AnalyticsModuleConfig final : public Core::BaseAnalyticsModuleConfig,
                                    public std::enable_shared_from_this<AnalyticsModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Analytics", AnalyticsModuleConfig, "ZazeZode.Modules.Analytics")

public:
    AnalyticsModuleConfig() : BaseAnalyticsModuleConfig("AnalyticsModuleConfig") {}

    std::vector<std::shared_ptr<BaseAnalyticsAdapterConfig>> Adapters;

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;
};

}  // namespace ZazeZode::Modules::Analytics
