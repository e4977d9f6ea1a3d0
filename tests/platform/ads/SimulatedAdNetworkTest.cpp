// The desktop ad network: loads answer after their delay as the fill rate and the failure
// settings say, a shown ad pays after its time and closes itself (headless) or waits for its
// close, and every answer comes through the format's callbacks on the main loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace Platform;

// Checks which callbacks the simulated network sends, in what order and on which frame. Make
// builds a network with fixed delays and routes the callbacks of both formats into one journal;
// MakeLoaded goes on until an ad is ready and then empties the journal. Tests advance time in
// frames of a quarter second, so initialisation takes 2 frames, a load 4 and a whole ad 20.
// Changing a delay in Make therefore means changing the frame counts in the tests.
constexpr const char* kUnit = "unit";

class SimulatedAdNetworkTest : public TestSupport::LoopTest {
protected:
    // Replaces the network of an earlier call but leaves the journal as it is, so a test that
    // calls it repeatedly clears the journal itself.
    void Make(SimulatedAdsSettings settings) {
        // The three times overwrite whatever the caller passed; callers choose only the failure,
        // fill and closing behaviour.
        settings.InitDelay = 0.5;
        settings.LoadDelay = 1.0;
        settings.AdDuration = 5.0;
        network_ = std::make_shared<SimulatedAdNetwork>(settings);
        for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
            // The prefix keeps the formats apart in the shared journal. The callbacks capture it
            // by value because they outlive this pass of the loop.
            const std::string kind = format == AdFormat::Rewarded ? "rewarded." : "inter.";
            AdCallbacks callbacks;
            callbacks.Loaded = [this, kind](const std::string&, const AdInfo&) {
                journal_.push_back(kind + "loaded");
            };
            callbacks.LoadFailed = [this, kind](const std::string&, const AdError& error) {
                journal_.push_back(kind + "load failed " + std::string(error.CodeName()));
            };
            callbacks.DisplayFailed = [this, kind](const std::string&, const AdError& error,
                                                   const AdInfo&) {
                journal_.push_back(kind + "display failed " + std::string(error.CodeName()));
            };
            callbacks.Displayed = [this, kind](const std::string&, const AdInfo&) {
                journal_.push_back(kind + "displayed");
            };
            callbacks.Clicked = [this, kind](const std::string&, const AdInfo&) {
                journal_.push_back(kind + "clicked");
            };
            callbacks.Hidden = [this, kind](const std::string&, const AdInfo&) {
                journal_.push_back(kind + "hidden");
            };
            callbacks.RewardReceived = [this, kind](const std::string&, const AdReward&,
                                                    const AdInfo&) {
                journal_.push_back(kind + "reward");
            };
            callbacks.RevenuePaid = [this, kind](const std::string&, const AdInfo& info) {
                journal_.push_back(kind + "revenue " + info.AdFormat);
            };
            network_->SetCallbacks(format, std::move(callbacks));
        }
        // Set before Initialize, so the report cannot come before there is a receiver.
        network_->SetInitializedCallback([this] { journal_.push_back("initialized"); });
        network_->Initialize("key");
    }

    // Initialised (0.5 s) and one ad of the format loaded (1 s later).
    void MakeLoaded(AdFormat format, SimulatedAdsSettings settings = {}) {
        Make(settings);
        Frames(2);
        network_->LoadAd(format, kUnit);
        Frames(4);
        // Drops "initialized" and "loaded", so a test's expected list starts with its own actions.
        journal_.clear();
    }

    LogCapture log_;
    std::shared_ptr<SimulatedAdNetwork> network_;
    std::vector<std::string> journal_;
};

TEST_F(SimulatedAdNetworkTest, LoadsAnswerAfterTheirDelayAsTheSettingsSay) {
    struct Case {
        const char* name;
        SimulatedAdsSettings settings;
        std::vector<std::string> expected;
        bool ready;
    };
    SimulatedAdsSettings noFill;
    // No load can be filled, which is reported as NoFill; the forced failure below is reported as
    // NetworkError instead.
    noFill.FillRate = 0.0;
    SimulatedAdsSettings failing;
    failing.FailRewardedLoads = true;
    const Case cases[] = {
        {"filled", {}, {"initialized", "rewarded.loaded"}, true},
        {"no fill", noFill, {"initialized", "rewarded.load failed NoFill"}, false},
        {"failing", failing, {"initialized", "rewarded.load failed NetworkError"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal outlives the network of the previous case.
        journal_.clear();
        Make(c.settings);
        network_->LoadAd(AdFormat::Rewarded, kUnit);
        EXPECT_TRUE(journal_.empty()) << "a load before initialisation is ignored";
        Frames(2);
        ASSERT_TRUE(network_->IsInitialized());
        network_->LoadAd(AdFormat::Rewarded, kUnit);
        // A second load while one is in flight changes nothing.
        network_->LoadAd(AdFormat::Rewarded, kUnit);
        // Three frames are 0.75 s of the 1 s delay, so no answer may have come yet; the fourth
        // frame completes it. A second answer from the repeated load would show up as an extra
        // entry.
        Frames(3);
        EXPECT_EQ(journal_, std::vector<std::string>{"initialized"}) << "answered too early";
        Frames(1);
        EXPECT_EQ(journal_, c.expected);
        EXPECT_EQ(network_->IsAdReady(AdFormat::Rewarded, kUnit), c.ready);
        // Both formats use the same unit name, so this shows that readiness is kept per format.
        EXPECT_FALSE(network_->IsAdReady(AdFormat::Interstitial, kUnit));
    }
}

TEST_F(SimulatedAdNetworkTest, AShownAdPaysAfterItsTimeAndClosesItself) {
    struct Case {
        AdFormat format;
        std::vector<std::string> expected;
    };
    // A rewarded ad reports its reward before its revenue; an interstitial has no reward entry.
    // Hidden comes last for both.
    const Case cases[] = {
        {AdFormat::Rewarded,
         {"rewarded.displayed", "rewarded.reward", "rewarded.revenue Rewarded", "rewarded.hidden"}},
        {AdFormat::Interstitial, {"inter.displayed", "inter.revenue Interstitial", "inter.hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.format));
        MakeLoaded(c.format);
        network_->ShowAd(c.format, kUnit);
        EXPECT_FALSE(network_->IsAdReady(c.format, kUnit)) << "a shown ad is used up";
        ASSERT_TRUE(network_->Showing());
        EXPECT_EQ(network_->SecondsLeft(), 5);
        Frames(10);
        // Ten frames are 2.5 s, which leaves 2.5 s of the 5, reported rounded up as 3.
        EXPECT_EQ(network_->SecondsLeft(), 3);
        EXPECT_EQ(journal_.size(), 1U);
        Frames(10);
        EXPECT_EQ(journal_, c.expected);
        EXPECT_FALSE(network_->Showing());
    }
}

TEST_F(SimulatedAdNetworkTest, ThePlayersCloseAndClickReachTheCallbacks) {
    MakeLoaded(AdFormat::Rewarded);
    network_->ShowAd(AdFormat::Rewarded, kUnit);
    // One second into a five-second ad, so the close below comes before anything is earned.
    Frames(4);
    network_->Click();
    network_->Close();
    // Ten seconds, twice the length of the ad, so a reward still pending after the close would
    // have arrived.
    Frames(40);
    EXPECT_EQ(journal_, (std::vector<std::string>{"rewarded.displayed", "rewarded.clicked",
                                                  "rewarded.hidden"}))
        << "closed early: no reward, no revenue";

    // In a window the paid ad waits for the player's close.
    SimulatedAdsSettings window;
    window.CloseWhenFinished = false;
    MakeLoaded(AdFormat::Interstitial, window);
    network_->ShowAd(AdFormat::Interstitial, kUnit);
    // Again twice the ad's length: it has finished and been paid but stays on screen, and the
    // seconds left stop at 0 instead of going negative.
    Frames(40);
    ASSERT_TRUE(network_->Showing());
    EXPECT_TRUE(network_->Showing()->Finished);
    EXPECT_EQ(network_->SecondsLeft(), 0);
    network_->Close();
    // No frame runs between the close and this check, so Hidden must be reported within Close
    // itself.
    EXPECT_EQ(journal_, (std::vector<std::string>{"inter.displayed", "inter.revenue Interstitial",
                                                  "inter.hidden"}));
    // Nothing on screen: nothing to close or click.
    network_->Close();
    network_->Click();
    EXPECT_EQ(journal_.size(), 3U);
}

TEST_F(SimulatedAdNetworkTest, ShowsThatCannotRunFailToDisplayAtTheNextFrame) {
    SimulatedAdsSettings failing;
    failing.FailDisplays = true;
    MakeLoaded(AdFormat::Rewarded, failing);
    network_->ShowAd(AdFormat::Rewarded, kUnit);
    // No interstitial was loaded. The answer is AdNotReady although displays are set to fail too,
    // so readiness is decided first.
    network_->ShowAd(AdFormat::Interstitial, kUnit);
    EXPECT_TRUE(journal_.empty());
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"rewarded.display failed DisplayFailed",
                                                  "inter.display failed AdNotReady"}));
    // A display that fails still uses up the loaded ad.
    EXPECT_FALSE(network_->IsAdReady(AdFormat::Rewarded, kUnit));

    MakeLoaded(AdFormat::Rewarded);
    // Loaded after MakeLoaded cleared the journal, which is why "inter.loaded" opens the expected
    // list.
    network_->LoadAd(AdFormat::Interstitial, kUnit);
    Frames(4);
    network_->ShowAd(AdFormat::Rewarded, kUnit);
    // This ad is ready, so the only thing in its way is the rewarded ad already on screen.
    network_->ShowAd(AdFormat::Interstitial, kUnit);
    Frame();
    EXPECT_EQ(journal_, (std::vector<std::string>{"inter.loaded", "rewarded.displayed",
                                                  "inter.display failed AlreadyShowing"}));
}

TEST_F(SimulatedAdNetworkTest, ANetworkSetNotToInitialiseNeverReportsReady) {
    SimulatedAdsSettings silent;
    silent.Initializes = false;
    Make(silent);
    // 25 seconds, fifty times the initialisation delay.
    Frames(100);
    EXPECT_FALSE(network_->IsInitialized());
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
