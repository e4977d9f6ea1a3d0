// The ads manager over stand-in adapters: which adapter serves, the events of each outcome
// in order, the watched count with its milestones across launches, the resume reload and the
// availability flags.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/log/LogCapture.h"
#include "services/ads/AdsManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using Core::AdsResult;
using Core::ShowAdsData;
using Modules::Ads::AdsAnalytics;
using Modules::Ads::AdsManager;
using Modules::Ads::AdsModuleConfig;
using Modules::Ads::AdsState;
using AdapterResult = Common::Utils::AsyncResult<ShowAdsData>;

// An adapter whose readiness and results the test sets. All instances write to one shared journal
// with their name in front, which shows which adapter was called and in what order across
// adapters.
class FakeAdapter final : public Core::IAdsAdapter {
public:
    FakeAdapter(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}

    // Plain fields that the test may change at any time. The manager learns of a change when it
    // next asks.
    bool rewarded = false;
    bool interstitial = false;
    // The outcome of the next show of either kind. It is copied on each show, so one setting
    // serves any number of them.
    AdapterResult next;

    std::string Name() const override { return name_; }
    bool IsRewardedAvailable() const override { return rewarded; }
    bool IsInterstitialAvailable() const override { return interstitial; }
    // Never suspends, so the manager's Init can complete without a frame being run, which Make
    // relies on.
    Platform::Task<> Init() override {
        journal_->push_back(name_ + " init");
        co_return;
    }
    void LoadRewardedAd() override { journal_->push_back(name_ + " load rewarded"); }
    void LoadInterstitialAd() override { journal_->push_back(name_ + " load interstitial"); }
    Platform::Task<AdapterResult> ShowRewardedAd(std::string source) override {
        journal_->push_back(name_ + " show rewarded " + source);
        co_return next;
    }
    Platform::Task<AdapterResult> ShowInterstitialAd(std::string source) override {
        journal_->push_back(name_ + " show interstitial " + source);
        co_return next;
    }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

// Builds a show that ended, with only the result, the unit and the click set. The other analytics
// fields keep their defaults.
ShowAdsData Shown(AdsResult result, bool clicked = false) {
    ShowAdsData data;
    data.ShowResult = result;
    data.AnalyticsData.AdUnitIdentifier = "unit";
    data.AnalyticsData.ClickWasPerformed = clicked;
    return data;
}

class AdsManagerTest : public TestSupport::LoopTest {
protected:
    // Passes the current config_, analytics_ and state_ to the manager, so a test that wants its
    // own recorder or state has to replace them before calling this.
    std::shared_ptr<AdsManager> Make(std::vector<std::shared_ptr<Core::IAdsAdapter>> adapters) {
        auto manager =
            std::make_shared<AdsManager>(std::move(adapters), config_, chronometer_,
                                         std::make_shared<AdsAnalytics>(analytics_), state_);
        Platform::Task<Common::Utils::AsyncResult<>> init = manager->Init();
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return manager;
    }
    std::shared_ptr<FakeAdapter> Adapter(std::string name) {
        return std::make_shared<FakeAdapter>(std::move(name), journal_);
    }
    template <class T>
    static T Await(Platform::Task<T>& task) {
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    Platform::LogCapture log_;
    // Holds the adapters' calls. The recorder in analytics_ has a journal of its own for the
    // events.
    std::shared_ptr<std::vector<std::string>> journal_ =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<AdsModuleConfig> config_ = std::make_shared<AdsModuleConfig>();
    std::shared_ptr<TestSupport::FakeChronometer> chronometer_ =
        std::make_shared<TestSupport::FakeChronometer>();
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics_ =
        std::make_shared<TestSupport::RecordingAnalytics>();
    std::shared_ptr<AdsState> state_ = std::make_shared<AdsState>();
};

TEST_F(AdsManagerTest, WithoutAReadyAdapterBothKindsFailAndSayWhy) {
    // A list without adapters and an adapter with nothing ready must look the same to the caller
    // and in the events.
    for (bool withAdapter : {false, true}) {
        SCOPED_TRACE(withAdapter ? "an adapter with nothing ready" : "no adapter");
        analytics_->journal.clear();
        std::vector<std::shared_ptr<Core::IAdsAdapter>> adapters;
        if (withAdapter) adapters.push_back(Adapter("idle"));
        std::shared_ptr<AdsManager> manager = Make(adapters);
        EXPECT_FALSE(manager->IsRewardedAdsAvailable().Value());
        EXPECT_FALSE(manager->IsInterstitialAdsAvailable().Value());

        Platform::Task<AdsManager::ShowResult> rewarded = manager->ShowRewardedAd("chest");
        Platform::Task<AdsManager::ShowResult> interstitial = manager->ShowInterstitialAd("level");
        for (const AdsManager::ShowResult& result : {Await(rewarded), Await(interstitial)}) {
            EXPECT_EQ(result.ErrorCode(), -1);
            EXPECT_EQ(result.ErrorMessage(), "No ads adapter found.");
        }
        // The request event goes out even though no adapter can serve it. The refusal that follows
        // has a different name for each kind.
        EXPECT_EQ(analytics_->journal, (std::vector<std::string>{
                                           "event:ads_rew_request", "event:ads_rew_no_tap_n_reload",
                                           "event:ads_int_request", "event:ads_int_no"}));
        EXPECT_EQ(analytics_->events[1].parameters, (Platform::JsonValue{{"source", "chest"}}));
        EXPECT_TRUE(analytics_->events[1].defaults.Country);
        EXPECT_FALSE(analytics_->events[1].defaults.Day);
        EXPECT_FALSE(analytics_->events[1].defaults.CurrentSession);
    }
    // Two passes with two shows each give four equal lines. They are logged as information, since
    // having no ad is not treated as an error.
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Info),
              std::vector<std::string>(4, "[AdsManager] Fail: 0 : No ads adapter found."));
}

TEST_F(AdsManagerTest, EachOutcomeSendsItsEventsInOrder) {
    struct Case {
        const char* name;
        bool rewarded;
        // What the adapter returns. The field expected below is what the manager makes of it for
        // its caller, without the analytics data.
        AdapterResult shown;
        std::vector<std::string> events;
        AdsManager::ShowResult expected;
        // The watched count after the show, which starts from a new state in each case.
        std::int64_t watched;
    };
    // One failure serves both kinds. Its code and message must reach the caller unchanged.
    const auto failure = AdapterResult::Failure(-3000, "The ad could not be put on screen");
    const Case cases[] = {
        {"rewarded to its end",
         true,
         Shown(AdsResult::Success),
         {"ads_rew_request", "ads_rew_start", "ads_rew_view", "ads_view", "ad_revenue"},
         AdsResult::Success,
         1},
        {"rewarded clicked and finished",
         true,
         Shown(AdsResult::Success, true),
         {"ads_rew_request", "ads_rew_start", "ads_rew_view", "ads_view", "ad_revenue",
          "ads_rew_click"},
         AdsResult::Success,
         1},
        {"rewarded closed early",
         true,
         Shown(AdsResult::Skip),
         {"ads_rew_request", "ads_rew_start", "ads_rew_skip"},
         AdsResult::Skip,
         0},
        {"rewarded failed",
         true,
         failure,
         {"ads_rew_request", "ads_rew_start", "ads_rew_error"},
         AdsManager::ShowResult::Failure(-3000, "The ad could not be put on screen"),
         0},
        {"interstitial to its end",
         false,
         Shown(AdsResult::Success),
         {"ads_int_request", "ads_int_start", "ads_int_view", "ads_view", "ad_revenue"},
         AdsResult::Success,
         1},
        {"interstitial closed early",
         false,
         Shown(AdsResult::Skip, true),
         {"ads_int_request", "ads_int_start"},
         AdsResult::Skip,
         0},
        {"interstitial failed",
         false,
         failure,
         {"ads_int_request", "ads_int_start", "ads_int_error"},
         AdsManager::ShowResult::Failure(-3000, "The ad could not be put on screen"),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lives as long as the test, so without this an error from an earlier case would
        // be counted in this one.
        log_.Clear();
        // The recorder and the state are replaced before Make, because the manager keeps the ones
        // it is given there.
        analytics_ = std::make_shared<TestSupport::RecordingAnalytics>();
        state_ = std::make_shared<AdsState>();
        // The first adapter has only the other kind ready: the second one serves.
        std::shared_ptr<FakeAdapter> other = Adapter("other");
        (c.rewarded ? other->interstitial : other->rewarded) = true;
        std::shared_ptr<FakeAdapter> serving = Adapter("serving");
        serving->rewarded = serving->interstitial = true;
        serving->next = c.shown;
        std::shared_ptr<AdsManager> manager = Make({other, serving});
        // Drops the two init entries, so that the journal holds nothing but calls made by the
        // show.
        journal_->clear();

        Platform::Task<AdsManager::ShowResult> task =
            c.rewarded ? manager->ShowRewardedAd("chest") : manager->ShowInterstitialAd("chest");
        const AdsManager::ShowResult result = Await(task);
        // Code and message are compared for successes too, so a successful show must not carry an
        // error.
        EXPECT_EQ(result.ErrorCode(), c.expected.ErrorCode());
        EXPECT_EQ(result.ErrorMessage(), c.expected.ErrorMessage());
        if (result.Success()) {
            EXPECT_EQ(result.Result(), c.expected.Result());
        }
        // Exactly one call in all: the adapter without the wanted kind is passed over, and the
        // manager asks for no load after the show.
        EXPECT_EQ(*journal_,
                  std::vector<std::string>{std::string("serving show ") +
                                           (c.rewarded ? "rewarded" : "interstitial") + " chest"});
        std::vector<std::string> events;
        // Removes the "event:" prefix to match the short names in the table. The entry ad_revenue
        // is recorded without it and stays as it is.
        for (std::string entry : analytics_->journal) {
            events.push_back(entry.starts_with("event:") ? entry.substr(6) : entry);
        }
        EXPECT_EQ(events, c.events);
        // Only a show watched to its end counts. A skip or a failure leaves the count at 0 and the
        // state unchanged.
        EXPECT_EQ(static_cast<std::int64_t>(state_->AdsWatchedCount), c.watched);
        EXPECT_EQ(state_->IsChanged(), c.watched > 0);
        for (const TestSupport::RecordingAnalytics::Event& event : analytics_->events) {
            // A request event is sent whether or not an adapter is found, so it names none. Every
            // other recorded event has to name the adapter that served.
            const bool withPlatform =
                event.name != "ads_rew_request" && event.name != "ads_int_request";
            EXPECT_EQ(event.parameters.contains("platform"), withPlatform) << event.name;
            if (withPlatform) {
                EXPECT_EQ(event.parameters["platform"], "serving") << event.name;
            }
        }
        // The error event is the last one sent for a failed show. It carries the adapter's message
        // next to the platform and the source.
        if (!c.shown.Success()) {
            EXPECT_EQ(Platform::JsonText::Dump(analytics_->events.back().parameters, -1),
                      R"({"error":"The ad could not be put on screen","platform":"serving",)"
                      R"("source":"chest"})");
        }
        const std::vector<std::string> errors = log_.Texts(Platform::LogLevel::Error);
        // Only a failed rewarded show is logged as an error. A failed interstitial reports through
        // its event and its result alone.
        if (c.rewarded && !c.shown.Success()) {
            EXPECT_EQ(errors, std::vector<std::string>{
                                  "[AdsManager]: ShowRewardedAd [-3000]: The ad could not be put "
                                  "on screen"});
        } else {
            // The text after << is evaluated only when the check fails. The list then has an
            // entry, so front() is not called on an empty one.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

TEST_F(AdsManagerTest, EveryTenthWatchedAdAcrossLaunchesSendsAMilestone) {
    // Eight ads watched in earlier runs, restored from the save.
    AdsState earlier;
    // Starting from 8, the 13 shows below end at 21 and so pass two milestones, 10 and 20.
    for (int i = 0; i < 8; ++i) earlier.AppendAdsWatchedCount();
    // Restored before Make, as at a launch where the save is read before the manager starts.
    state_->Deserialize(earlier.Serialize());
    ASSERT_EQ(static_cast<std::int64_t>(state_->AdsWatchedCount), 8);

    std::shared_ptr<FakeAdapter> adapter = Adapter("serving");
    adapter->rewarded = adapter->interstitial = true;
    adapter->next = Shown(AdsResult::Success);
    std::shared_ptr<AdsManager> manager = Make({adapter});
    std::vector<std::int64_t> milestones;
    for (int i = 0; i < 13; ++i) {
        // Cleared before each show, so a milestone found below belongs to the show just finished
        // and the count can be read at that moment.
        analytics_->events.clear();
        // Alternates between the kinds to show that both add to the same count. The second show (i
        // = 1) brings it to 10 and the twelfth (i = 11) to 20.
        Platform::Task<AdsManager::ShowResult> task =
            i % 2 == 0 ? manager->ShowRewardedAd("a") : manager->ShowInterstitialAd("b");
        ASSERT_TRUE(Await(task).Success());
        for (const TestSupport::RecordingAnalytics::Event& event : analytics_->events) {
            if (event.name.ends_with("_watched")) {
                milestones.push_back(static_cast<std::int64_t>(state_->AdsWatchedCount));
                // The number in the event's name is the count itself, so each milestone has its
                // own name.
                EXPECT_EQ(event.name, "ads_" + std::to_string(milestones.back()) + "_watched");
                EXPECT_TRUE(event.parameters.empty());
            }
        }
    }
    // The first milestone comes after only two shows in this run, which proves that the eight
    // restored ads were counted.
    EXPECT_EQ(milestones, (std::vector<std::int64_t>{10, 20}));
}

TEST_F(AdsManagerTest, TheWatchedCountSurvivesTheSave) {
    AdsState state;
    // A new state has nothing to save. It becomes changed with the first ad counted.
    EXPECT_FALSE(state.IsChanged());
    for (int i = 0; i < 3; ++i) state.AppendAdsWatchedCount();
    EXPECT_TRUE(state.IsChanged());
    const Platform::JsonValue saved = Platform::JsonText::Parse(state.Serialize());
    // Stops the test when the key is missing, because the checks below index the entry by it.
    ASSERT_TRUE(saved.contains("AdsWatchedCount"));
    // Masked, as every saved count: the plain number is not in the text.
    EXPECT_TRUE(saved["AdsWatchedCount"].contains("value"));
    EXPECT_TRUE(saved["AdsWatchedCount"].contains("key"));
    EXPECT_EQ(state.SaveKey(), "AdsState");

    AdsState restored;
    // Goes through the saved text and not through a copy of the object, so the masked form must
    // turn back into the same number.
    restored.Deserialize(state.Serialize());
    EXPECT_EQ(static_cast<std::int64_t>(restored.AdsWatchedCount), 3);
    // Counting goes on from the restored value, 3 to 4, and does not start again from zero.
    restored.AppendAdsWatchedCount();
    EXPECT_EQ(static_cast<std::int64_t>(restored.AdsWatchedCount), 4);
}

TEST_F(AdsManagerTest, ALongEnoughAbsenceReloadsWhatIsNotReady) {
    struct Case {
        const char* name;
        bool paused;
        bool reload;
        // The time away as the chronometer reports it. The limit is inclusive: 1799 does nothing
        // and 1800 reloads.
        std::int64_t offline;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"just under", false, true, 1799, {}},
        {"long enough",
         false,
         true,
         1800,
         {"first load interstitial", "second load interstitial", "second load rewarded"}},
        {"going into pause", true, true, 5000, {}},
        {"reload switched off", false, false, 5000, {}},
    };
    // The first adapter has a rewarded ad ready and the second has nothing. A reload therefore
    // asks the first for an interstitial only and the second for both kinds.
    std::shared_ptr<FakeAdapter> first = Adapter("first");
    first->rewarded = true;
    std::shared_ptr<FakeAdapter> second = Adapter("second");
    std::shared_ptr<AdsManager> manager = Make({first, second});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the init entries before the first case and the loads of the case before from
        // then on.
        journal_->clear();
        // Changed after the manager was made: it shares the config and must read the switch at
        // each resume, not once at the start.
        config_->ReloadAdsOnResume = c.reload;
        chronometer_->offlineTime = c.offline;
        // Only the return from a pause may reload. With true, going into the pause, even a time of
        // 5000 has no effect.
        manager->OnPause(c.paused);
        EXPECT_EQ(*journal_, c.expected);
    }
}

TEST_F(AdsManagerTest, TheFlagsFollowTheAdaptersOnceASecondAndNotifyOnlyOnChange) {
    std::shared_ptr<FakeAdapter> adapter = Adapter("only");
    adapter->interstitial = true;
    std::shared_ptr<AdsManager> manager = Make({adapter});
    // The manager asks the adapter to initialise and for nothing else. The first loads are left to
    // the adapter.
    EXPECT_EQ(*journal_, std::vector<std::string>{"only init"});
    // The first refresh is at once.
    EXPECT_FALSE(manager->IsRewardedAdsAvailable().Value());
    EXPECT_TRUE(manager->IsInterstitialAdsAvailable().Value());
    // Declared before the subscription whose handler writes to it, so it is destroyed after it.
    std::vector<bool> seen;
    Platform::Disposable subscription =
        manager->IsRewardedAdsAvailable().Subscribe([&](bool value) { seen.push_back(value); });

    // One pulse of the chronometer, with enough frames for the manager to act on it.
    const auto second = [&] {
        chronometer_->FireSecond();
        // The pulse is shifted by at most one second.
        Frames(5);
    };
    adapter->rewarded = true;
    EXPECT_FALSE(manager->IsRewardedAdsAvailable().Value()) << "only on the next pulse";
    second();
    // A second pulse without a change in the adapter must not notify again.
    second();
    adapter->rewarded = false;
    second();
    // The first false is the current value, delivered on subscribing. Three pulses then bring only
    // two more entries, one for each real change.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
