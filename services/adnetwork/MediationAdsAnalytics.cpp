/*
 * Turns a failed ad load into one analytics event holding the ad unit and the error code, and
 * sends nothing when the container had no analytics manager to give.
 */
#include "services/adnetwork/MediationAdsAnalytics.h"

#include <utility>

namespace ZazeZode::Modules::MediationAds {

MediationAdsAnalytics::MediationAdsAnalytics(Platform::IObjectResolver& resolver)
    : MediationAdsAnalytics(resolver.ResolveOptional<Core::IAnalyticsManager>()) {}

MediationAdsAnalytics::MediationAdsAnalytics(
    std::shared_ptr<Core::IAnalyticsManager> analyticsManager)
    : analyticsManager_(std::move(analyticsManager)) {}

void MediationAdsAnalytics::MediationFailLoad(const std::string& adUnitId, int errorCode) {
    // A null manager is a normal state, so callers can report without checking first.
    if (!analyticsManager_) return;
    Core::AnalyticsDefaults defaults;
    defaults.Country = true;
    analyticsManager_->SendEvent(FailLoadEvent, {{"adUnitId", adUnitId}, {"errorCode", errorCode}},
                                 defaults);
}

}  // namespace ZazeZode::Modules::MediationAds
