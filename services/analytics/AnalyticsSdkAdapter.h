#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/UserProfile.h"
#include "platform/types/TypeName.h"
#include "services/analytics/AnalyticsSdkAdapterConfig.h"
#include "services/analytics/IAnalyticsAdapter.h"

namespace ZazeZode::Modules::Analytics {

// Drives the analytics SDK: activates it with the configured key, reports events as JSON
// text, ad revenue, purchase revenue in micros and the player's profile. A profile reported
// before Init is applied once the SDK is active; the first non-empty player id is set once
// and kept for the run. The SDK's session follows the app's pauses and its quit.
class AnalyticsSdkAdapter final : public IAnalyticsAdapter,
                                  public Core::IPaused,
                                  public Core::IQuited,
                                  public std::enable_shared_from_this<AnalyticsSdkAdapter> {
    BUNKER_TYPE("ZazeZode.Modules.Analytics", AnalyticsSdkAdapter, "ZazeZode.Modules.Analytics")

public:
    explicit AnalyticsSdkAdapter(std::shared_ptr<const AnalyticsSdkAdapterConfig> config);

    // Never fails.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override;
    void SendEvent(const std::string& eventName, const Platform::JsonValue& parameters) override;
    void ReportAdRevenue(const Core::ShowAdsAnalyticsData& adsData) override;
    void ReportRevenue(const std::string& signature, const std::string& transactionId,
                       const std::string& data, const std::string& payload,
                       const std::string& productId, double price) override;
    void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> playerInfo) override;

    void OnPause(bool paused) override;
    void OnQuit() override;

    bool IsInitialized() const { return isInitialized_; }
    bool IsReportPlayerId() const { return isReportPlayerId_; }

    // US dollars to millionths, rounded up; a product that only floating-point noise puts
    // above a whole number (1.1 × 10^6) counts as that number.
    static std::int64_t PriceMicros(double price);

private:
    Platform::Task<> ReportUserProfileAsync(std::shared_ptr<const Core::ILocalPlayerInfo> player);
    void SetUserProfileId(const std::string& id);

    std::shared_ptr<const AnalyticsSdkAdapterConfig> config_;
    std::shared_ptr<Platform::IAnalyticsSdk> sdk_;
    Platform::UserProfile userProfile_;
    bool isInitialized_ = false;
    bool isReportPlayerId_ = false;
};

}  // namespace ZazeZode::Modules::Analytics
