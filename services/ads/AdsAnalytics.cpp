/*
 * Builds the events of the ads flow. The public methods choose an event name and pass their values
 * to a helper that forms the JSON parameters, and every event ends in Send, which adds the country
 * default and forwards it. Revenue takes a separate path straight to the analytics manager. Both
 * paths check for the manager themselves, so the ads code calls these methods unconditionally.
 */
#include "services/ads/AdsAnalytics.h"

#include <utility>

namespace ZazeZode::Modules::Ads {

AdsAnalytics::AdsAnalytics(Platform::IObjectResolver& resolver)
    : AdsAnalytics(resolver.ResolveOptional<Core::IAnalyticsManager>()) {}

AdsAnalytics::AdsAnalytics(std::shared_ptr<Core::IAnalyticsManager> analyticsManager)
    : analyticsManager_(std::move(analyticsManager)) {}

void AdsAnalytics::AdsRewRequest(const std::string& source) {
    SendSource("ads_rew_request", source);
}

void AdsAnalytics::AdsRewNoTapNReload(const std::string& source) {
    SendSource("ads_rew_no_tap_n_reload", source);
}

void AdsAnalytics::AdsRewStart(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_rew_start", platform, source);
}

void AdsAnalytics::AdsRewView(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_rew_view", platform, source);
}

void AdsAnalytics::AdsRewSkip(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_rew_skip", platform, source);
}

void AdsAnalytics::AdsRewClick(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_rew_click", platform, source);
}

// All three arguments are strings, so swapping them still compiles: the order is error, platform,
// source, as in SendError.
void AdsAnalytics::AdsRewError(const std::string& error, const std::string& platform,
                               const std::string& source) {
    SendError("ads_rew_error", error, platform, source);
}

void AdsAnalytics::AdsRewNo(const std::string& source) {
    SendSource("ads_rew_no", source);
}

// Carries no parameters of its own, so an empty JSON object is sent and only the defaults are
// added.
void AdsAnalytics::AdsRewNo5SecLonger() {
    Send("ads_rew_no_5_sec_longer", Platform::JsonValue::object());
}

void AdsAnalytics::AdsRewNoNotWait() {
    Send("ads_rew_no_not_wait", Platform::JsonValue::object());
}

void AdsAnalytics::AdsIntRequest(const std::string& source) {
    SendSource("ads_int_request", source);
}

void AdsAnalytics::AdsIntNo(const std::string& source) {
    SendSource("ads_int_no", source);
}

void AdsAnalytics::AdsIntStart(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_int_start", platform, source);
}

void AdsAnalytics::AdsIntView(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_int_view", platform, source);
}

void AdsAnalytics::AdsIntError(const std::string& error, const std::string& platform,
                               const std::string& source) {
    SendError("ads_int_error", error, platform, source);
}

// Sent for both kinds of ad, next to the kind's own event: a rewarded ad watched to its end gives
// "ads_rew_view" and then "ads_view".
void AdsAnalytics::AdsView(const std::string& platform, const std::string& source) {
    SendPlatformSource("ads_view", platform, source);
}

// The count becomes part of the event name and is not a parameter: "20" gives "ads_20_watched", so
// each milestone is an event of its own.
void AdsAnalytics::AdsWatched(const std::string& count) {
    Send("ads_" + count + "_watched", Platform::JsonValue::object());
}

// Does not go through Send, so no country default is set here; the data is passed on as the
// adapter filled it.
void AdsAnalytics::ReportAdRevenue(const Core::ShowAdsAnalyticsData& data) {
    if (analyticsManager_) analyticsManager_->ReportAdRevenue(data);
}

void AdsAnalytics::Send(const std::string& eventName, Platform::JsonValue parameters) {
    // The one check that covers every named event; the helpers below rely on it.
    if (!analyticsManager_) return;
    Core::AnalyticsDefaults defaults;
    defaults.Country = true;
    analyticsManager_->SendEvent(eventName, std::move(parameters), defaults);
}

void AdsAnalytics::SendSource(const std::string& eventName, const std::string& source) {
    Send(eventName, {{SourceKey, source}});
}

void AdsAnalytics::SendPlatformSource(const std::string& eventName, const std::string& platform,
                                      const std::string& source) {
    Send(eventName, {{PlatformKey, platform}, {SourceKey, source}});
}

void AdsAnalytics::SendError(const std::string& eventName, const std::string& error,
                             const std::string& platform, const std::string& source) {
    Send(eventName, {{ErrorKey, error}, {PlatformKey, platform}, {SourceKey, source}});
}

}  // namespace ZazeZode::Modules::Ads
