/*
 * Implements the framework's manager interfaces over plain public fields, so a test sets the state
 * a module will read and afterwards looks at what the module did. Getters return a field as it
 * stands at the call, so a new value shows on the next read without any notification. The clock's
 * second pulse is separate from those fields and goes out when the test fires it. The analytics
 * double works the other way round: it takes calls and appends them to lists. No real clock,
 * device or network is read here.
 */
#pragma once
// Hand-set stand-ins for the framework's clock, device facts and analytics door, for the
// suites of the modules that read them. Header only: a suite that includes it links the
// framework's contracts itself.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "core/contracts/gameserver/ILocalPlayerInfo.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

// A clock whose accounts the test sets and whose second pulse it fires.
class FakeChronometer final : public ZazeZode::Core::IChronometerManager {
public:
    // The accounts are independent of each other: setting playingTime to 30 leaves totalTime at 0.
    // A test that needs them to agree sets each one itself.
    std::int64_t totalTime = 0;
    std::int64_t playingTime = 0;
    std::int64_t sessionTime = 0;
    std::int64_t offlineTime = 0;
    // IsFirstLaunch below answers false whatever this holds, so a count of 1 does not by itself
    // make a first launch.
    std::int64_t sessionCount = 1;

    // Sends one pulse and leaves the accounts alone. To let a second pass, a test first adds to
    // the accounts and then fires, so that handlers read the new values.
    void FireSecond() { secondPassed_.OnNext(); }

    // This and ActualDate give default-made values, unrelated to the accounts, so code that dates
    // something by them gets the same value on every call.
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
    // Fixed, because SetTimeScale drops its argument: setting 0 and reading back still gives 1,
    // and no change is announced.
    float TimeScale() const override { return 1.0f; }
    bool IsFirstLaunch() const override { return false; }
    Platform::Observable<void> OnSecondPassed() const override {
        return secondPassed_.AsObservable();
    }
    // The four float streams share one subject on which nothing in this class emits. Subscribing
    // works but no value arrives; a value put on the subject would reach the subscribers of all
    // four.
    Platform::Observable<float> OnTick() const override { return floats_.AsObservable(); }
    Platform::Observable<float> OnFixedTick() const override { return floats_.AsObservable(); }
    Platform::Observable<float> OnUnscaledTick() const override { return floats_.AsObservable(); }
    Platform::Observable<float> OnChangeTimeScale() const override {
        return floats_.AsObservable();
    }
    void SetTimeScale(float) override {}
    // Both ticks do nothing, so running the clock in a loop neither moves the accounts nor fires
    // the pulse.
    void Tick() override {}
    void FixedTick() override {}

private:
    Platform::Subject<void> secondPassed_;
    Platform::Subject<float> floats_;
};

// Device facts with a settable country and pending query.
class FakeDeviceManager final : public ZazeZode::Core::IDeviceManager {
public:
    std::string locale = "us";
    // Without a value there is no query at all, which a reader can tell apart from a query that is
    // present but empty.
    std::optional<std::string> pendingQuery;

    // The identity facts are constants, so every fake looks like the same device in the same
    // session. A server that remembers devices will treat two fakes as one.
    std::string SessionId() const override { return "0123456789abcdef0123456789abcdef"; }
    std::string AppVersion() const override { return "1.0.0"; }
    std::string AppId() const override { return "com.example.bunker"; }
    std::string AppName() const override { return "bunker"; }
    std::string DeviceModel() const override { return "Desk"; }
    std::string DeviceOS() const override { return "android"; }
    std::string DeviceId() const override { return "device"; }
    std::string DeviceOSVersion() const override { return "13"; }
    std::optional<std::string> PendingQuery() const override { return pendingQuery; }
    std::string CurrentLocale() const override { return locale; }
    ZazeZode::Common::PLong SystemTime() const override { return {}; }
    bool AdvertisingTrackingEnabled() const override { return false; }
    std::string AdvertisingIdentifier() const override { return {}; }
    // An empty JSON array and not an empty string, so that a reader which parses it still gets
    // valid JSON.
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
        // RecordingAnalytics::Purchase fills these by position from a braced list. Reordering the
        // strings here would still compile and silently swap their values.
        std::string signature, transactionId, data, payload, productId;
        double price = 0.0;
    };

    // Each call goes to the list of its kind and to the journal, so the journal shows how the
    // kinds interleave. After event a, a purchase and event b, events holds two entries, purchases
    // one, and the journal reads "event:a", "purchase", "event:b".
    std::vector<Event> events;
    std::vector<ZazeZode::Core::ShowAdsAnalyticsData> adRevenues;
    std::vector<Purchase> purchases;
    // These are shared pointers and not snapshots: a player changed after the report shows the
    // change in the entry already recorded.
    std::vector<std::shared_ptr<const ZazeZode::Core::ILocalPlayerInfo>> profiles;
    // Every call by kind and name, in order: "event:ads_view", "ad_revenue", ...
    std::vector<std::string> journal;

    // Leaves out parameters and defaults, so a test can compare the sequence with a plain list of
    // strings; it is empty when no event was sent.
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

// A local player whose members the test sets; the setters write them.
class LocalPlayerStub : public ZazeZode::Core::ILocalPlayerInfo {
public:
    struct Icon final : ZazeZode::Core::IIconPlayerServerData {
        std::int32_t type = 0;
        std::int32_t id = -1;
        std::int32_t Type() const override { return type; }
        std::int32_t Id() const override { return id; }
    };

    std::string playerId;
    std::string nick = "Player";
    std::string country = "unk";
    Icon icon;
    double gearScore = 0.0;
    std::int64_t timeUpdate = 0;
    // Written by SetRegistrationTime, but no getter here returns it, so a test checks the field
    // directly.
    std::int64_t registrationTime = 0;
    std::int64_t currentTime = 0;
    std::map<std::string, std::string> customData;
    // Like playerId and hard, this has no setter among the overrides; the test writes the field.
    std::string privateKey;
    double hard = 0.0;

    std::string PlayerId() const override { return playerId; }
    std::string Nick() const override { return nick; }
    std::string Country() const override { return country; }
    // Hands out the member itself, so a caller that keeps the reference sees later SetIcon calls
    // and must not outlive the stub. The same holds for CustomData.
    const ZazeZode::Core::IIconPlayerServerData& Icon() const override { return icon; }
    double GearScore() const override { return gearScore; }
    std::int64_t TimeUpdate() const override { return timeUpdate; }
    std::int64_t CurrentTime() const override { return currentTime; }
    const std::map<std::string, std::string>& CustomData() const override { return customData; }
    std::string PrivateKey() const override { return privateKey; }
    double Hard() const override { return hard; }
    // A second value under the same key replaces the first; no call here removes a key.
    void SetCustomData(const std::string& key, std::string value) override {
        customData[key] = std::move(value);
    }
    void SetNick(std::string value) override { nick = std::move(value); }
    void SetIcon(std::int32_t type, std::int32_t id) override { icon.type = type, icon.id = id; }
    void SetCountry(std::string value) override { country = std::move(value); }
    void SetGearScore(double value) override { gearScore = value; }
    void SetTimeUpdate(std::int64_t value) override { timeUpdate = value; }
    void SetRegistrationTime(std::int64_t value) override { registrationTime = value; }
    void SetCurrentTime(std::int64_t value) override { currentTime = value; }
};

// A game backend that only holds a local player; updates succeed without a request.
class GameServerStub : public ZazeZode::Core::IGameServerManager {
public:
    // Null until the test assigns it, and LocalPlayer passes that null on, which is how a test
    // plays a missing player.
    std::shared_ptr<ZazeZode::Core::ILocalPlayerInfo> player;
    int updates = 0;

    std::shared_ptr<ZazeZode::Core::ILocalPlayerInfo> LocalPlayer() const override {
        return player;
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> UpdatePlayerAsync() override {
        ++updates;
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<Players>> GetPlayersAsync(
        std::vector<std::string>) override {
        // The ids asked for are ignored: the answer holds an empty Players, so no lookup finds
        // anybody.
        co_return ZazeZode::Common::Utils::AsyncResult<Players>(Players{});
    }
};

}  // namespace TestSupport
