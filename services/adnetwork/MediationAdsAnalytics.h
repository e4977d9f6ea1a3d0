#pragma once

#include <memory>
#include <string>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::MediationAds {

// Reports the ad network's failed loads; without an analytics module nothing is reported.
class MediationAdsAnalytics final {
    BUNKER_TYPE("ZazeZode.Modules.MediationAds", MediationAdsAnalytics,
                "ZazeZode.Modules.MediationAds")

public:
    static constexpr const char* FailLoadEvent = "mediation_fail_load";

    // From the container: the analytics manager where there is one.
    explicit MediationAdsAnalytics(Platform::IObjectResolver& resolver);
    explicit MediationAdsAnalytics(std::shared_ptr<Core::IAnalyticsManager> analyticsManager);

    // "adUnitId" and "errorCode", with the country default.
    void MediationFailLoad(const std::string& adUnitId, int errorCode);

private:
    std::shared_ptr<Core::IAnalyticsManager> analyticsManager_;
};

}  // namespace ZazeZode::Modules::MediationAds
