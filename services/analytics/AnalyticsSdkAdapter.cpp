/*
 * Translates the adapter contract into calls on one analytics SDK. Events, revenue and session
 * changes go straight through, while a profile report becomes a background task that waits for
 * isInitialized_, the flag Init raises. The user profile object and the flag for a delivered
 * player id live as long as the adapter, so successive profile reports build on each other.
 */
#include "services/analytics/AnalyticsSdkAdapter.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Analytics {

namespace {

constexpr const char* kName = "AnalyticsSdkAdapter";
constexpr double kMicrosPerUnit = 1'000'000.0;
// Far below a micro, far above the noise of a double near a few million.
constexpr double kWholeMicroTolerance = 1e-6;

}  // namespace

// sdk_ is read through the member config_ because the parameter has already been moved from. This
// relies on config_ being declared before sdk_ in the class.
AnalyticsSdkAdapter::AnalyticsSdkAdapter(std::shared_ptr<const AnalyticsSdkAdapterConfig> config)
    : config_(std::move(config)), sdk_(config_->Sdk()) {}

Platform::Task<Common::Utils::AsyncResult<>> AnalyticsSdkAdapter::Init() {
    Platform::AnalyticsSdkConfiguration configuration;
    configuration.ApiKey = config_->APIKey();
    configuration.Logs = config_->Logs();
    sdk_->Activate(configuration);
    // Raised only after Activate, because waiting profile reports go on to the SDK as soon as they
    // see it.
    isInitialized_ = true;
    co_return Common::Utils::AsyncResult<>();
}

// Unlike a profile, an event does not wait for Init.
void AnalyticsSdkAdapter::SendEvent(const std::string& eventName,
                                    const Platform::JsonValue& parameters) {
    sdk_->ReportEvent(eventName, Platform::JsonText::Dump(parameters, -1));
}

void AnalyticsSdkAdapter::ReportAdRevenue(const Core::ShowAdsAnalyticsData& adsData) {
    Platform::AdType type = Platform::AdType::Other;
    std::string error;
    if (!Platform::TryParseAdType(adsData.AdFormat, type, error)) {
        Platform::Log::Error(std::string("[") + kName + "]: Error parsing ad format: " + error);
        // An unknown format does not stop the report. The type is set again because the parser
        // received it by reference and may have changed it.
        type = Platform::AdType::Other;
    }
    Platform::AdRevenue revenue;
    revenue.Amount = adsData.Revenue;
    revenue.Currency = "USD";
    revenue.AdUnitId = adsData.AdUnitIdentifier;
    revenue.Type = type;
    revenue.AdNetwork = adsData.NetworkName;
    revenue.PlacementName = adsData.NetworkPlacement;
    revenue.PlacementId = adsData.Placement;
    revenue.Precision = adsData.RevenuePrecision;
    revenue.AdUnitName = "";
    // The creative identifier and region travel only in this payload; the network placement is
    // also sent as PlacementName.
    revenue.Payload = {{"source", "Google Play"},
                       {"network_placement", adsData.NetworkPlacement},
                       {"creative_identifier", adsData.CreativeIdentifier},
                       {"region", adsData.Region}};
    sdk_->ReportAdRevenue(revenue);
}

void AnalyticsSdkAdapter::ReportRevenue(const std::string& signature,
                                        const std::string& transactionId, const std::string& data,
                                        const std::string& payload, const std::string& productId,
                                        double price) {
    Platform::Revenue revenue;
    revenue.Receipt = {signature, data, transactionId};
    revenue.PriceMicros = PriceMicros(price);
    revenue.Currency = "USD";
    revenue.Quantity = 1;
    revenue.ProductId = productId;
    revenue.Payload = payload;
    sdk_->ReportRevenue(revenue);
}

std::int64_t AnalyticsSdkAdapter::PriceMicros(double price) {
    const double micros = price * kMicrosPerUnit;
    // Nearest whole number first, rounding up second. 1.2345674 dollars is about 1234567.4 micros,
    // 0.4 away from 1234567, so it becomes 1234568. A product of 1100000.0000000002 is within the
    // tolerance and stays 1100000, where rounding up alone would give 1100001.
    const double whole = std::nearbyint(micros);
    if (std::abs(micros - whole) < kWholeMicroTolerance) return static_cast<std::int64_t>(whole);
    return static_cast<std::int64_t>(std::ceil(micros));
}

void AnalyticsSdkAdapter::ReportUserProfile(
    std::shared_ptr<const Core::ILocalPlayerInfo> playerInfo) {
    // The caller does not wait for the report, which may be held until Init has run.
    Platform::Forget(ReportUserProfileAsync(std::move(playerInfo)));
}

Platform::Task<> AnalyticsSdkAdapter::ReportUserProfileAsync(
    std::shared_ptr<const Core::ILocalPlayerInfo> player) {
    // Only a weak pointer is held across the wait, so a pending report does not keep the adapter
    // alive.
    std::weak_ptr<AnalyticsSdkAdapter> weak = weak_from_this();
    if (!isInitialized_) {
        // A named condition: g++ 12 mishandles a capturing lambda made inside a co_await operand.
        std::function<bool()> ready = [weak] {
            std::shared_ptr<AnalyticsSdkAdapter> self = weak.lock();
            // A destroyed adapter also counts as ready; otherwise the wait would never end.
            return !self || self->isInitialized_;
        };
        co_await Platform::WaitUntil(std::move(ready));
    }
    // Locked again after the wait, and held so that the adapter survives the rest of the report. A
    // null player ends here with nothing sent.
    std::shared_ptr<AnalyticsSdkAdapter> self = weak.lock();
    if (!self || !player) co_return;
    userProfile_.ApplyName(player->Nick());
    SetUserProfileId(player->PlayerId());
    sdk_->ReportUserProfile(userProfile_);
}

void AnalyticsSdkAdapter::SetUserProfileId(const std::string& id) {
    // An empty id is sent as the text "null" and leaves the flag down, so a later report can still
    // deliver the real one. Ids "", "p1", "p2" in turn send "null", then "p1", then nothing.
    if (isReportPlayerId_) return;
    sdk_->SetUserProfileID(id.empty() ? "null" : id);
    isReportPlayerId_ = !id.empty();
}

void AnalyticsSdkAdapter::OnPause(bool paused) {
    if (paused) {
        sdk_->PauseSession();
    } else {
        sdk_->ResumeSession();
    }
}

void AnalyticsSdkAdapter::OnQuit() {
    sdk_->EndSession();
}

}  // namespace ZazeZode::Modules::Analytics
