#pragma once

#include <memory>
#include <string>

#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/types/TypeName.h"
#include "services/analytics/AnalyticsSdkSettings.h"
#include "services/analytics/BaseAnalyticsAdapterConfig.h"

namespace ZazeZode::Modules::Analytics {

// The analytics SDK adapter's settings: the SDK it drives (the platform's, chosen by the
// program) and the deployment's key and log switch. Register adds this config and
// AnalyticsSdkAdapter (an analytics adapter that also follows the app's pauses and quit for
// the SDK's session). Made with make_shared: it registers itself.
class AnalyticsSdkAdapterConfig final
    : public BaseAnalyticsAdapterConfig,
      public std::enable_shared_from_this<AnalyticsSdkAdapterConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Analytics", AnalyticsSdkAdapterConfig,
                "ZazeZode.Modules.Analytics")

public:
    AnalyticsSdkAdapterConfig(AnalyticsSdkSettings settings,
                              std::shared_ptr<Platform::IAnalyticsSdk> sdk);

    const std::string& APIKey() const { return settings_.ApiKey; }
    bool Logs() const { return settings_.Logs; }
    const std::shared_ptr<Platform::IAnalyticsSdk>& Sdk() const { return sdk_; }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    AnalyticsSdkSettings settings_;
    std::shared_ptr<Platform::IAnalyticsSdk> sdk_;
};

}  // namespace ZazeZode::Modules::Analytics
