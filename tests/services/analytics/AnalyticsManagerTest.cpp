// The analytics manager: the default parameters follow the caller's own keys in a fixed
// order, every call reaches every adapter in order, and an adapter that fails to start is
// logged and kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/log/LogCapture.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using Modules::Analytics::AnalyticsManager;
using Modules::Analytics::IAnalyticsAdapter;

// Drives the manager with two recording adapters that append to one shared journal, so the order
// of calls across adapters can be read from a single list of strings. An entry starts with the
// adapter's name, followed by the call and what it carried. The fixture owns the journal and the
// device and chronometer fakes. A test sets up the fakes, builds the manager through Make, calls
// it and compares the journal with the expected entries.
class RecordingAdapter final : public IAnalyticsAdapter {
public:
    RecordingAdapter(std::string name, std::shared_ptr<std::vector<std::string>> journal,
                     Common::Utils::AsyncResult<> init = {})
        : name_(std::move(name)), journal_(std::move(journal)), init_(std::move(init)) {}

    // There is no suspension point in the body, so nothing here holds up the manager's own Init,
    // which the failure test expects to be complete as soon as it returns. The result is the one
    // given at construction.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override {
        journal_->push_back(name_ + " init");
        co_return init_;
    }
    void SendEvent(const std::string& eventName, const Platform::JsonValue& parameters) override {
        // The dump is compact and keeps the keys in insertion order, so comparing the text checks
        // the order of the keys as well as their values.
        journal_->push_back(name_ + " " + eventName + " " +
                            Platform::JsonText::Dump(parameters, -1));
    }
    void ReportAdRevenue(const Core::ShowAdsAnalyticsData& data) override {
        journal_->push_back(name_ + " ad revenue " + data.AdUnitIdentifier);
    }
    void ReportRevenue(const std::string& signature, const std::string& transactionId,
                       const std::string& data, const std::string& payload,
                       const std::string& productId, double price) override {
        // std::to_string prints a double with six decimals, so a price of 4.99 is recorded as
        // 4.990000. The bars keep an empty argument visible: an empty transaction id shows as two
        // bars in a row.
        journal_->push_back(name_ + " revenue " + signature + "|" + transactionId + "|" + data +
                            "|" + payload + "|" + productId + "|" + std::to_string(price));
    }
    void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> player) override {
        // A null player is recorded as "none", which lets a test show that the manager passes null
        // on instead of dropping the call.
        journal_->push_back(name_ + " profile " + (player ? player->Nick() : "none"));
    }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
    Common::Utils::AsyncResult<> init_;
};

class Player final : public TestSupport::LocalPlayerStub {
public:
    explicit Player(std::string id) {
        playerId = std::move(id);
        nick = "Nick";
    }
};

using GameServer = TestSupport::GameServerStub;

class AnalyticsManagerTest : public TestSupport::LoopTest {
protected:
    // The server may be null. Only the first adapter takes the given start result; the second
    // keeps the default one, so a failure can be placed ahead of an adapter that starts normally.
    // The manager shares the fixture's fakes, so a test can still change them after this call.
    std::shared_ptr<AnalyticsManager> Make(std::shared_ptr<Core::IGameServerManager> server,
                                           Common::Utils::AsyncResult<> firstInit = {}) {
        return std::make_shared<AnalyticsManager>(
            std::vector<std::shared_ptr<IAnalyticsAdapter>>{
                std::make_shared<RecordingAdapter>("first", journal_, firstInit),
                std::make_shared<RecordingAdapter>("second", journal_)},
            device_, chronometer_, std::move(server));
    }

    std::shared_ptr<std::vector<std::string>> journal_ =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<TestSupport::FakeDeviceManager> device_ =
        std::make_shared<TestSupport::FakeDeviceManager>();
    std::shared_ptr<TestSupport::FakeChronometer> chronometer_ =
        std::make_shared<TestSupport::FakeChronometer>();
};

TEST_F(AnalyticsManagerTest, DefaultParametersFollowTheCallersKeysInTheirOrder) {
    using Core::AnalyticsDefaults;
    using Ext = Core::AnalyticsDefaultsExtensions;
    // The country in the expected text comes from this locale. It differs from the "us" that the
    // player id test gets without setting one, so the value must have been read from the device.
    device_->locale = "gb";
    chronometer_->sessionCount = 7;
    struct Case {
        const char* name;
        Platform::JsonValue parameters;
        AnalyticsDefaults defaults;
        std::int64_t totalTime;
        const char* expected;
    };
    // Asking for any default also adds player_id, directly after the caller's keys; asking for
    // none leaves the parameters untouched, so null stays null. With defaults, null parameters
    // become a new object. The day counts whole spans of 86400 seconds from zero: 86399 gives "0"
    // and 86400 gives "1". It is sent as a string, while the session count is a number.
    const Case cases[] = {
        {"no defaults: the map as it came", {{"source", "chest"}}, {}, 0, R"({"source":"chest"})"},
        {"no defaults, no map", nullptr, {}, 0, "null"},
        {"country",
         {{"source", "chest"}},
         Ext::WithCountry({}),
         0,
         R"({"source":"chest","player_id":"","country":"gb"})"},
        {"country without a map", nullptr, Ext::WithCountry({}), 0,
         R"({"player_id":"","country":"gb"})"},
        {"all, in order",
         {{"b", 1}, {"a", 2}},
         Ext::WithCountry(Ext::WithCurrentSession(Ext::WithDay({}))),
         0,
         R"({"b":1,"a":2,"player_id":"","day":"0","current_session":7,"country":"gb"})"},
        {"the last second of the first day", nullptr, Ext::WithDay({}), 86399,
         R"({"player_id":"","day":"0"})"},
        {"the second day", nullptr, Ext::WithDay({}), 86400, R"({"player_id":"","day":"1"})"},
    };
    // One manager without a game server serves all the rows, hence the empty player_id wherever
    // that key appears.
    std::shared_ptr<AnalyticsManager> manager = Make(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the comparison below sees exactly the two entries of this
        // event, one per adapter.
        journal_->clear();
        chronometer_->totalTime = c.totalTime;
        manager->SendEvent("event", c.parameters, c.defaults);
        EXPECT_EQ(*journal_, (std::vector<std::string>{std::string("first event ") + c.expected,
                                                       std::string("second event ") + c.expected}));
    }
}

TEST_F(AnalyticsManagerTest, ThePlayerIdIsTheBackendsOnceThereIsOne) {
    auto server = std::make_shared<GameServer>();
    std::shared_ptr<AnalyticsManager> manager = Make(server);
    const Core::AnalyticsDefaults country = Core::AnalyticsDefaultsExtensions::WithCountry({});
    manager->SendEvent("no_player", nullptr, country);
    // The player is swapped after the manager was built, so the id has to be looked up at each
    // event. A missing player and a player with an empty id both give an empty player_id.
    server->player = std::make_shared<Player>("");
    manager->SendEvent("no_id", nullptr, country);
    server->player = std::make_shared<Player>("p-42");
    manager->SendEvent("id", nullptr, country);
    // Each event leaves two entries, one per adapter, so the first adapter's entries for the three
    // events sit at 0, 2 and 4.
    EXPECT_EQ((*journal_)[0], R"(first no_player {"player_id":"","country":"us"})");
    EXPECT_EQ((*journal_)[2], R"(first no_id {"player_id":"","country":"us"})");
    EXPECT_EQ((*journal_)[4], R"(first id {"player_id":"p-42","country":"us"})");
}

TEST_F(AnalyticsManagerTest, AnAdapterThatFailsToStartIsLoggedAndStillReceivesEveryCall) {
    // Created before Init so that the error logged during the start is captured.
    Platform::LogCapture log;
    std::shared_ptr<AnalyticsManager> manager =
        Make(nullptr, Common::Utils::AsyncResult<>::Failure(5, "no key"));
    Platform::Task<Common::Utils::AsyncResult<>> init = manager->Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    // The manager reports success although its first adapter failed with code 5; the failure shows
    // only in the log.
    EXPECT_TRUE(init.Result().Success());
    // The message names the adapter by its type, not by the "first" it was constructed with.
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{
                  "[Analytics] Initialization module error RecordingAdapter, code: 5, message: "
                  "no key"});

    // The second adapter is started even though the first one failed.
    EXPECT_EQ(*journal_, (std::vector<std::string>{"first init", "second init"}));

    journal_->clear();
    Core::ShowAdsAnalyticsData ad;
    ad.AdUnitIdentifier = "unit";
    manager->ReportAdRevenue(ad);
    // A purchase on the manager arrives at the adapters as ReportRevenue, with the arguments in
    // the same order.
    manager->Purchase("sig", "", R"({"source":"Google Play"})", "payload", "gems", 4.99);
    manager->ReportUserProfile(std::make_shared<Player>("p"));
    manager->ReportUserProfile(nullptr);
    EXPECT_EQ(*journal_,
              (std::vector<std::string>{
                  "first ad revenue unit", "second ad revenue unit",
                  R"(first revenue sig||{"source":"Google Play"}|payload|gems|4.990000)",
                  R"(second revenue sig||{"source":"Google Play"}|payload|gems|4.990000)",
                  "first profile Nick", "second profile Nick", "first profile none",
                  "second profile none"}));
}

}  // namespace
