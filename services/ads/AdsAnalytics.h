/*
 * Gives the ads flow one method per step worth reporting, which keeps event names and parameter
 * keys in one place. AdsManager calls them as a show moves from request to start and then to a
 * view, a skip or an error. In those calls the source is the text its caller passed in, and the
 * platform is the chosen adapter's Name(). No state is kept between calls, so the order of events
 * is entirely the caller's.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/ads/IAdsAnalytics.h"
#include "core/contracts/ads/ShowAdsAnalyticsData.h"
#include "core/contracts/analytics/IAnalyticsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Ads {

// The ads flow's analytics events, each with exactly its listed parameters and the country
// default (so "player_id" and "country" follow). Without an analytics module every event and
// revenue report is dropped.
class AdsAnalytics final : public Core::IAdsAnalytics {
    BUNKER_TYPE("ZazeZode.Modules.Ads", AdsAnalytics, "ZazeZode.Modules.Ads")

public:
    // These keys are shared by the helpers, so changing one renames that parameter in every event
    // that carries it.
    static constexpr const char* PlatformKey = "platform";
    static constexpr const char* SourceKey = "source";
    static constexpr const char* ErrorKey = "error";

    // From the container: the analytics manager where there is one.
    explicit AdsAnalytics(Platform::IObjectResolver& resolver);
    explicit AdsAnalytics(std::shared_ptr<Core::IAnalyticsManager> analyticsManager);

    // AdsManager sends this before it looks for an adapter, so requests that find no ad are
    // counted too.
    void AdsRewRequest(const std::string& source);
    // Ends a rewarded request for which no adapter had an ad ready; no start event follows it.
    void AdsRewNoTapNReload(const std::string& source);
    void AdsRewStart(const std::string& platform, const std::string& source);
    void AdsRewView(const std::string& platform, const std::string& source);
    void AdsRewSkip(const std::string& platform, const std::string& source);
    // Comes in addition to the view or skip event of the same show, not in place of it.
    void AdsRewClick(const std::string& platform, const std::string& source);
    void AdsRewError(const std::string& error, const std::string& platform,
                     const std::string& source);
    void AdsRewNo(const std::string& source);
    // This and the next method belong to Core::IAdsAnalytics, so they can be called without
    // knowing this class.
    void AdsRewNo5SecLonger() override;
    void AdsRewNoNotWait() override;
    void AdsIntRequest(const std::string& source);
    // The interstitial counterpart of AdsRewNoTapNReload in AdsManager.
    void AdsIntNo(const std::string& source);
    void AdsIntStart(const std::string& platform, const std::string& source);
    // Interstitials have no skip event: one closed early leaves only its request and start.
    void AdsIntView(const std::string& platform, const std::string& source);
    void AdsIntError(const std::string& error, const std::string& platform,
                     const std::string& source);
    void AdsView(const std::string& platform, const std::string& source);
    // "ads_" + count + "_watched".
    void AdsWatched(const std::string& count);

    // AdsManager calls this only after a successful show, so skipped and failed ones report no
    // revenue.
    void ReportAdRevenue(const Core::ShowAdsAnalyticsData& data);

private:
    void Send(const std::string& eventName, Platform::JsonValue parameters);
    void SendSource(const std::string& eventName, const std::string& source);
    void SendPlatformSource(const std::string& eventName, const std::string& platform,
                            const std::string& source);
    void SendError(const std::string& eventName, const std::string& error,
                   const std::string& platform, const std::string& source);

    // May be null, which Send and ReportAdRevenue check for.
    std::shared_ptr<Core::IAnalyticsManager> analyticsManager_;
};

}  // namespace ZazeZode::Modules::Ads
