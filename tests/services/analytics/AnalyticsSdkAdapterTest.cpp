// The analytics SDK adapter: what reaches the SDK for each report, prices in micros rounded
// up, the user profile applied once the SDK is active and the first real player id kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/log/LogCapture.h"
#include "services/analytics/AnalyticsSdkAdapter.h"
#include "services/analytics/AnalyticsSdkAdapterConfig.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using Modules::Analytics::AnalyticsSdkAdapter;
using Modules::Analytics::AnalyticsSdkAdapterConfig;
using Modules::Analytics::AnalyticsSdkSettings;

// Replaces the SDK with a recorder and checks what the adapter hands to it. The recorder keeps the
// order of calls as short strings and, for ad revenue and purchases, the whole structures, so that
// their fields can be checked one by one. The fixture passes it to the adapter through the
// adapter's config. Tests then call the adapter, run frames of the loop where a profile has to
// wait, and read the recorder; the price conversion is tested directly, without a fixture.
class RecordingSdk final : public Platform::IAnalyticsSdk {
public:
    std::vector<std::string> calls;
    Platform::AnalyticsSdkConfiguration configuration;
    std::vector<Platform::AdRevenue> adRevenues;
    std::vector<Platform::Revenue> revenues;

    void Activate(const Platform::AnalyticsSdkConfiguration& value) override {
        configuration = value;
        calls.push_back("activate");
    }
    void ReportEvent(const std::string& name, const std::string& json) override {
        calls.push_back("event " + name + " " + json);
    }
    void ReportAdRevenue(const Platform::AdRevenue& revenue) override {
        adRevenues.push_back(revenue);
        calls.push_back("ad revenue");
    }
    void ReportRevenue(const Platform::Revenue& revenue) override {
        revenues.push_back(revenue);
        calls.push_back("revenue");
    }
    void SetUserProfileID(const std::string& id) override { calls.push_back("id " + id); }
    void ReportUserProfile(const Platform::UserProfile& profile) override {
        std::string text = "profile";
        // Attributes are joined in the order the profile holds them, so a profile with only a name
        // becomes "profile name=Anna".
        for (const auto& [name, value] : profile.Attributes()) text += " " + name + "=" + value;
        calls.push_back(text);
    }
    void PauseSession() override { calls.push_back("pause"); }
    void ResumeSession() override { calls.push_back("resume"); }
    void EndSession() override { calls.push_back("end"); }
};

class Player final : public TestSupport::LocalPlayerStub {
public:
    Player(std::string name, std::string id) {
        nick = std::move(name);
        playerId = std::move(id);
    }
};

class AnalyticsSdkAdapterTest : public TestSupport::LoopTest {
protected:
    // The recorder has a default member initializer, so it already exists when this body hands it
    // to the config. Nothing is activated here; each test decides when to call Init.
    AnalyticsSdkAdapterTest() {
        AnalyticsSdkSettings settings;
        settings.ApiKey = "key";
        settings.Logs = false;
        adapter_ = std::make_shared<AnalyticsSdkAdapter>(
            std::make_shared<AnalyticsSdkAdapterConfig>(settings, sdk_));
    }

    std::shared_ptr<RecordingSdk> sdk_ = std::make_shared<RecordingSdk>();
    std::shared_ptr<AnalyticsSdkAdapter> adapter_;
};

TEST(AnalyticsSdkAdapterPriceTest, DollarsBecomeMicrosRoundedUp) {
    struct Case {
        double price;
        std::int64_t micros;
    };
    // A real fraction of a micro is rounded up: 4.9900001 dollars is 4990000.1 micros and becomes
    // 4990001, and 0.0000001 dollars is 0.1 micros and becomes 1. Floating-point noise must not
    // count as such a fraction, or 1.1 would come out as 1100001. Whole amounts stay as they are,
    // down to zero.
    const Case cases[] = {
        {0.99, 990000},
        {4.9900001, 4990001},
        {4.99, 4990000},
        {0.0, 0},
        // Products that only floating-point noise puts above a whole number.
        {1.1, 1100000},
        {4.03, 4030000},
        {16.01, 16010000},
        {0.0000001, 1},
        {19.999999, 19999999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsSdkAdapter::PriceMicros(c.price), c.micros) << c.price;
    }
}

TEST_F(AnalyticsSdkAdapterTest, ReportsReachTheSdkInItsTerms) {
    Platform::LogCapture log;
    Platform::Task<Common::Utils::AsyncResult<>> init = adapter_->Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(sdk_->configuration.ApiKey, "key");
    EXPECT_FALSE(sdk_->configuration.Logs);

    adapter_->SendEvent("quest_completed", {{"tier", {{"3", {{"quest_index", ""}}}}}});
    // Null parameters are still sent, as the JSON text "null".
    adapter_->SendEvent("bare", nullptr);
    // The values are matched to the fields by position, so a change in the order of the
    // structure's fields changes what this ad means.
    Core::ShowAdsAnalyticsData ad{"unit", "REWARDED",   "Simulated", "unit-placement",
                                  "",     "creative-1", 0.012,       "estimated",
                                  "US",   true};
    adapter_->ReportAdRevenue(ad);
    // An ad format the adapter does not recognise. The report still goes out, with the type Other,
    // and an error is logged.
    ad.AdFormat = "video";
    adapter_->ReportAdRevenue(ad);
    adapter_->ReportRevenue("sig", "tx", "data", "payload", "gems", 4.9900001);
    // Pausing with true pauses the SDK's session, with false resumes it, and quitting ends it; the
    // last three recorded calls show this.
    adapter_->OnPause(true);
    adapter_->OnPause(false);
    adapter_->OnQuit();

    EXPECT_EQ(
        sdk_->calls,
        (std::vector<std::string>{
            "activate", R"(event quest_completed {"tier":{"3":{"quest_index":""}}})",
            "event bare null", "ad revenue", "ad revenue", "revenue", "pause", "resume", "end"}));
    const Platform::AdRevenue& revenue = sdk_->adRevenues[0];
    // Ad revenue stays in dollars and passes through unchanged, so exact equality holds; only
    // purchase prices are converted to micros.
    EXPECT_EQ(revenue.Amount, 0.012);
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.Type, Platform::AdType::Rewarded);
    EXPECT_EQ(revenue.AdNetwork, "Simulated");
    EXPECT_EQ(revenue.PlacementName, "unit-placement");
    EXPECT_EQ(revenue.PlacementId, "");
    EXPECT_EQ(revenue.AdUnitId, "unit");
    EXPECT_EQ(revenue.AdUnitName, "");
    EXPECT_EQ(revenue.Precision, "estimated");
    // Comparing vectors checks the order of the pairs too. The source is not part of the ad data
    // above; the adapter adds it.
    EXPECT_EQ(revenue.Payload, (std::vector<std::pair<std::string, std::string>>{
                                   {"source", "Google Play"},
                                   {"network_placement", "unit-placement"},
                                   {"creative_identifier", "creative-1"},
                                   {"region", "US"}}));
    EXPECT_EQ(sdk_->adRevenues[1].Type, Platform::AdType::Other);
    // Exactly one error is expected, so the upper-case "REWARDED" of the first report was
    // recognised without a complaint.
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{
                  "[AnalyticsSdkAdapter]: Error parsing ad format: 'video' is not an ad type"});
    const Platform::Revenue& purchase = sdk_->revenues[0];
    // The price was 4.9900001 dollars, so the extra tenth of a micro is rounded up to a whole one.
    EXPECT_EQ(purchase.PriceMicros, 4990001);
    EXPECT_EQ(purchase.Currency, "USD");
    // Neither the quantity nor the currency is an argument of the report; the adapter fills in one
    // item and US dollars.
    EXPECT_EQ(purchase.Quantity, 1);
    EXPECT_EQ(purchase.ProductId, "gems");
    EXPECT_EQ(purchase.Payload, "payload");
    EXPECT_EQ(purchase.Receipt.Signature, "sig");
    EXPECT_EQ(purchase.Receipt.Data, "data");
    EXPECT_EQ(purchase.Receipt.TransactionId, "tx");
}

TEST_F(AnalyticsSdkAdapterTest, AProfileWaitsForTheSdkAndTheFirstRealIdIsKept) {
    // Reported before Init on purpose: the profile has to be held back, not dropped, until the SDK
    // is active.
    adapter_->ReportUserProfile(std::make_shared<Player>("Anna", ""));
    Frames(3);
    EXPECT_TRUE(sdk_->calls.empty()) << "the SDK is not active yet";
    Platform::Task<Common::Utils::AsyncResult<>> init = adapter_->Init();
    // One frame after activation is enough for the waiting profile to go out.
    Frame();
    // An empty id goes as "null" and does not hold back a later real one.
    EXPECT_EQ(sdk_->calls, (std::vector<std::string>{"activate", "id null", "profile name=Anna"}));
    EXPECT_FALSE(adapter_->IsReportPlayerId());

    sdk_->calls.clear();
    // Three reports are made before a single frame runs. The first real id, p-1, is sent; Boris's
    // profile still goes out, but his p-2 does not replace it. The null player produces no call at
    // all.
    adapter_->ReportUserProfile(std::make_shared<Player>("Anna", "p-1"));
    adapter_->ReportUserProfile(std::make_shared<Player>("Boris", "p-2"));
    adapter_->ReportUserProfile(nullptr);
    Frame();
    EXPECT_EQ(sdk_->calls,
              (std::vector<std::string>{"id p-1", "profile name=Anna", "profile name=Boris"}));
    // The flag was still false after the empty id and turns true only once a real one has been
    // sent.
    EXPECT_TRUE(adapter_->IsReportPlayerId());
}

}  // namespace
