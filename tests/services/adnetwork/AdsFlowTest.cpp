// Rewarded and interstitial ads end to end on the desktop's simulated network: the ads
// manager over the ad network adapter, driven frame by frame, with the analytics each branch
// sends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Node.h"
#include "platform/log/LogCapture.h"
#include "services/adnetwork/MediationAdsAdapter.h"
#include "services/ads/AdsManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using Core::AdsResult;
using Modules::Ads::AdsManager;
using Modules::MediationAds::MediationAdsAdapter;
using ShowResult = AdsManager::ShowResult;

// Each test calls Start once per scenario and then drives the loop by frames of 0.25 s. The
// adapter and the manager share analytics_, so one journal shows the events of both in the order
// they were sent.
class AdsFlowTest : public TestSupport::LoopTest {
protected:
    // Started, with whatever the network loaded in its first two seconds.
    void Start(Platform::SimulatedAdsSettings settings, double initTimeout = 10.0) {
        // A new network, node and manager per call let a table of cases run in one test without
        // ads or retries left over from the case before. The chronometer is the one collaborator
        // that carries on.
        network_ = std::make_shared<Platform::SimulatedAdNetwork>(settings);
        auto config = std::make_shared<Modules::MediationAds::MediationAdsConfig>();
        config->RewardedPlacementIdAndroid = "rewarded";
        config->InterstitialPlacementIdAndroid = "interstitial";
        node_ = Platform::Node::Create("~~mediation");
        auto& adapter = node_->AddComponent<MediationAdsAdapter>(network_, initTimeout);
        adapter.Inject(config,
                       std::make_shared<Modules::MediationAds::MediationAdsAnalytics>(analytics_));
        // The manager shares ownership of the adapter that the node created. The AdsState is new
        // too, so the watched count starts from zero at every Start.
        manager_ = std::make_shared<AdsManager>(
            std::vector<std::shared_ptr<Core::IAdsAdapter>>{
                std::static_pointer_cast<MediationAdsAdapter>(adapter.shared_from_this())},
            std::make_shared<Modules::Ads::AdsModuleConfig>(), chronometer_,
            std::make_shared<Modules::Ads::AdsAnalytics>(analytics_),
            std::make_shared<Modules::Ads::AdsState>());
        Platform::Task<Common::Utils::AsyncResult<>> init = manager_->Init();
        // Init finishes only when the network has answered or the adapter's time-out has passed,
        // so frames have to run here. A failed ASSERT leaves Start alone, not the test that called
        // it.
        ASSERT_TRUE(RunUntil([&] { return init.IsCompletedSuccessfully(); }));
        // Eight frames are the two seconds in which the first loads finish. Refresh has to come
        // after them, or the flags would still show the state before the loads.
        Frames(8);
        Refresh();
    }

    // The availability flags change on the chronometer's pulse, not when an ad loads. Five frames,
    // 1.25 s, outlast the shift of up to one second before the manager acts on the pulse.
    void Refresh() {
        chronometer_->FireSecond();
        Frames(5);
    }

    // Runs the loop until the show ends. It uses EXPECT because the fatal ASSERT macros work only
    // in functions that return void.
    ShowResult Await(Platform::Task<ShowResult> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompletedSuccessfully(); }));
        return task.Result();
    }

    Platform::LogCapture log_;
    std::shared_ptr<TestSupport::FakeChronometer> chronometer_ =
        std::make_shared<TestSupport::FakeChronometer>();
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics_ =
        std::make_shared<TestSupport::RecordingAnalytics>();
    std::shared_ptr<Platform::SimulatedAdNetwork> network_;
    std::shared_ptr<Platform::Node> node_;
    std::shared_ptr<AdsManager> manager_;
};

TEST_F(AdsFlowTest, EachBranchEndsTheShowAndReportsIt) {
    struct Case {
        const char* name;
        Platform::SimulatedAdsSettings settings;
        bool rewarded;
        // Seconds into the show at which the player closes it; never when negative.
        double closeAfter;
        // The rewarded flag expected both before the show and after the reload, also in the
        // interstitial cases.
        bool available;
        ShowResult expected;
        // Everything recorded since Start began, so load failures during start-up stand before the
        // request event.
        std::vector<std::string> journal;
    };
    Platform::SimulatedAdsSettings loaded;
    Platform::SimulatedAdsSettings noFill;
    noFill.FillRate = 0.0;
    Platform::SimulatedAdsSettings interstitialFails;
    interstitialFails.FailInterstitialLoads = true;
    Platform::SimulatedAdsSettings displayFails;
    displayFails.FailDisplays = true;
    const Case cases[] = {
        {"rewarded, loaded",
         loaded,
         true,
         -1,
         true,
         AdsResult::Success,
         {"event:ads_rew_request", "event:ads_rew_start", "event:ads_rew_view", "event:ads_view",
          "ad_revenue"}},
        {"interstitial, loaded",
         loaded,
         false,
         -1,
         true,
         AdsResult::Success,
         {"event:ads_int_request", "event:ads_int_start", "event:ads_int_view", "event:ads_view",
          "ad_revenue"}},
        {"no fill",
         noFill,
         true,
         -1,
         false,
         ShowResult::Failure(-1, "No ads adapter found."),
         {"event:mediation_fail_load", "event:mediation_fail_load", "event:ads_rew_request",
          "event:ads_rew_no_tap_n_reload"}},
        // The interstitial's retry fails while the rewarded ad runs; the ad still pays.
        {"a load failure during a show",
         interstitialFails,
         true,
         -1,
         true,
         AdsResult::Success,
         {"event:mediation_fail_load", "event:ads_rew_request", "event:ads_rew_start",
          "event:mediation_fail_load", "event:ads_rew_view", "event:ads_view", "ad_revenue"}},
        {"rewarded, closed early",
         loaded,
         true,
         2.0,
         true,
         AdsResult::Skip,
         {"event:ads_rew_request", "event:ads_rew_start", "event:ads_rew_skip"}},
        {"interstitial, closed early",
         loaded,
         false,
         2.0,
         true,
         AdsResult::Skip,
         {"event:ads_int_request", "event:ads_int_start"}},
        {"display failure",
         displayFails,
         true,
         -1,
         true,
         ShowResult::Failure(static_cast<int>(Platform::AdErrorCode::DisplayFailed),
                             "The ad could not be put on screen"),
         {"event:ads_rew_request", "event:ads_rew_start", "event:ads_rew_error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before Start, which hands the recorder to the adapter's and the manager's
        // analytics. A later swap would leave them writing to the old one.
        analytics_ = std::make_shared<TestSupport::RecordingAnalytics>();
        Start(c.settings);
        EXPECT_EQ(manager_->IsRewardedAdsAvailable().Value(), c.available);
        Platform::Task<ShowResult> show =
            c.rewarded ? manager_->ShowRewardedAd("chest") : manager_->ShowInterstitialAd("chest");
        // Closing after 2.0 s means 2.0 / 0.25 = 8 frames into the show. With a negative value
        // nobody closes the ad and Await runs it to its own end.
        if (c.closeAfter >= 0) {
            Frames(static_cast<int>(c.closeAfter / frameSeconds));
            network_->Close();
        }
        const ShowResult result = Await(std::move(show));
        EXPECT_EQ(result.ErrorCode(), c.expected.ErrorCode());
        EXPECT_EQ(result.ErrorMessage(), c.expected.ErrorMessage());
        // Only a successful result holds a value to compare. For a failure the code and message
        // above are the whole outcome.
        if (result.Success()) {
            EXPECT_EQ(result.Result(), c.expected.Result());
        }
        // Compared before more frames run, because a retry that fails later would add another
        // mediation_fail_load to the journal.
        EXPECT_EQ(analytics_->journal, c.journal);
        // Whatever the end, a new ad of the kind is on its way (unless there is none to get).
        Frames(8);
        Refresh();
        EXPECT_EQ(manager_->IsRewardedAdsAvailable().Value(), c.available);
    }
}

TEST_F(AdsFlowTest, TheTenthAdWatchedSendsItsMilestone) {
    Start({});
    std::vector<std::string> milestones;
    // Eleven shows go one past the milestone, which proves that it is sent at the tenth and not
    // again at the eleventh.
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(Await(manager_->ShowRewardedAd("chest")).Success()) << i;
        // Two seconds for the next ad to load. Without them the following show would find no
        // adapter with an ad ready.
        Frames(8);
    }
    for (const std::string& entry : analytics_->journal) {
        if (entry.ends_with("_watched")) milestones.push_back(entry);
    }
    EXPECT_EQ(milestones, std::vector<std::string>{"event:ads_10_watched"});
}

TEST_F(AdsFlowTest, ANetworkThatNeverStartsCostsStartUpOnlyItsTimeOut) {
    Platform::SimulatedAdsSettings silent;
    silent.Initializes = false;
    // The bound below is 5.0 s of time-out, 0.25 s for the frame that notices it and 13 frames (8
    // in Start, 5 in Refresh) of 0.25 s, so 8.5 s of loop time in all.
    const double started = loop_.UnscaledTime();
    Start(silent, 5.0);
    // Start waits out the time-out, then eight frames and a pulse.
    EXPECT_LE(loop_.UnscaledTime() - started, 5.0 + 0.25 + 13 * frameSeconds);
    EXPECT_FALSE(manager_->IsRewardedAdsAvailable().Value());
    EXPECT_FALSE(manager_->IsInterstitialAdsAvailable().Value());
    // A show without a started network still completes, with a failure, so a caller that waits for
    // it is not left hanging.
    EXPECT_EQ(Await(manager_->ShowRewardedAd("chest")).ErrorMessage(), "No ads adapter found.");
}

}  // namespace
