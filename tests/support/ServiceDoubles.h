#pragma once
// Hand-set stand-ins for the framework's clock, device facts and analytics door, for the
// suites of the modules that read them. Header only: a suite that includes it links the
// framework's contracts itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

// A clock whose accounts the test sets and whose second pulse it fires.
class FakeChronometer final : public ZazeZode::Core::IChronometerManager {
public:
    std::int64_t totalTime = 0;
    std::int64_t playingTime = 0;
    std::int64_t sessionTime = 0;
    std::int64_t offlineTime = 0;
    std::int64_t sessionCount = 1;

    void FireSecond() { secondPassed_.OnNext(); }

    ZazeZode::Common::PLong ActualTime() const override { return {}; }
    ZazeZode::Common::DateTime ActualDate() const override { return {}; }
    ZazeZode::Common::PLong TotalTime() const override { return totalTime; }
    ZazeZode::Common::PLong PlayingTime() const override { return playingTime; }
    ZazeZode::Common::PLong SessionTime() const override { return sessionTime; }
    ZazeZode::Common::PLong OfflineTime() const override { return offlineTime; }
    ZazeZode::Common::PLong SessionCount() const override { return sessionCount; }
    float DeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float TimeScale() const override { return 1.0f; }
    bool IsFirstLaunch() const override { return false; }
    Platform::Observable<void> OnSecondPassed() const override {
        return secondPassed_.AsObservable();
    }
    Platform::Observable<float> OnTick() const override { return floats_.AsObservable(); }
    Platform::Observable<float> OnFixedTick() const override { return floats_.AsObservable(); }
    Platform::Observable<float> OnUnscaledTick() const override { return floats_.AsObservable(); }
    Platform::Observable<float> OnChangeTimeScale() const override {
        return floats_.AsObservable();
    }
    void SetTimeScale(float) override {}
    void Tick() override {}
    void FixedTick() override {}

private:
    Platform::Subject<void> secondPassed_;
    Platform::Subject<float> floats_;
};

// Device facts with a settable country.
class FakeDeviceManager final : public ZazeZode::Core::IDeviceManager {
public:
    std::string locale = "us";

    std::string SessionId() const override { return "0123456789abcdef0123456789abcdef"; }
    std::string AppVersion() const override { return "1.0.0"; }
    std::string AppId() const override { return "com.example.bunker"; }
    std::string AppName() const override { return "bunker"; }
    std::string DeviceModel() const override { return "Desk"; }
    std::string DeviceOS() const override { return "android"; }
    std::string DeviceId() const override { return "device"; }
    std::string DeviceOSVersion() const override { return "13"; }
    std::optional<std::string> PendingQuery() const override { return std::nullopt; }
    std::string CurrentLocale() const override { return locale; }
    ZazeZode::Common::PLong SystemTime() const override { return {}; }
    bool AdvertisingTrackingEnabled() const override { return false; }
    std::string AdvertisingIdentifier() const override { return {}; }
    std::string FacebookExtInfo() const override { return "[]"; }
    std::string BundleReceipt() const override { return {}; }
};

// Keeps every call made to the analytics door, in order.
class RecordingAnalytics final : public ZazeZode::Core::IAnalyticsManager {
public:
    struct Event {
        std::string name;
        Platform::JsonValue parameters;
        ZazeZode::Core::AnalyticsDefaults defaults;
    };
    struct Purchase {
        std::string signature, transactionId, data, payload, productId;
        double price = 0.0;
    };

    std::vector<Event> events;
    std::vector<ZazeZode::Core::ShowAdsAnalyticsData> adRevenues;
    std::vector<Purchase> purchases;
    std::vector<std::shared_ptr<const ZazeZode::Core::ILocalPlayerInfo>> profiles;
    // Every call by kind and name, in order: "event:ads_view", "ad_revenue", ...
    std::vector<std::string> journal;

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }

    void SendEvent(const std::string& eventName, Platform::JsonValue parameters,
                   ZazeZode::Core::AnalyticsDefaults defaults) override {
        events.push_back({eventName, std::move(parameters), defaults});
        journal.push_back("event:" + eventName);
    }
    void ReportAdRevenue(const ZazeZode::Core::ShowAdsAnalyticsData& adsData) override {
        adRevenues.push_back(adsData);
        journal.push_back("ad_revenue");
    }
    void Purchase(const std::string& signature, const std::string& transactionId,
                  const std::string& data, const std::string& payload, const std::string& productId,
                  double price) override {
        purchases.push_back({signature, transactionId, data, payload, productId, price});
        journal.push_back("purchase");
    }
    void ReportUserProfile(
        std::shared_ptr<const ZazeZode::Core::ILocalPlayerInfo> playerInfo) override {
        profiles.push_back(std::move(playerInfo));
        journal.push_back("user_profile");
    }
};

}  // namespace TestSupport
