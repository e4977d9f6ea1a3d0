// The ad network adapter over a scripted ad network: what it asks of the network, how the
// network's callbacks end each show, the retry delays of failed loads and the wait for the
// network's initialisation with its time-out.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/IAdNetwork.h"
#include "platform/engine/Node.h"
#include "platform/json/JsonText.h"
#include "platform/log/LogCapture.h"
#include "services/adnetwork/MediationAdsAdapter.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using Core::AdsResult;
using Modules::MediationAds::MediationAdsAdapter;
using Modules::MediationAds::MediationAdsAnalytics;
using Modules::MediationAds::MediationAdsConfig;
using Platform::AdError;
using Platform::AdErrorCode;
using Platform::AdFormat;
using Platform::AdInfo;

// The two units differ so that an entry in the call list tells which kind was loaded or shown.
constexpr const char* kRewarded = "rewarded-unit";
constexpr const char* kInterstitial = "interstitial-unit";

// Records the adapter's calls; the test answers for the network.
class ScriptedNetwork final : public Platform::IAdNetwork {
public:
    // Calls of both kinds in one list, in the order they came, so tests can check the order as
    // well as the calls.
    std::vector<std::string> calls;
    // Set by the test, since nothing loads by itself here. A format without an entry counts as not
    // ready.
    std::map<AdFormat, bool> ready;
    // Stored and never called by this class: the test calls it to play the moment the network
    // reports ready.
    std::function<void()> initialized;
    std::map<AdFormat, Platform::AdCallbacks> callbacks;

    void SetInitializedCallback(std::function<void()> callback) override {
        initialized = std::move(callback);
    }
    void Initialize(const std::string& sdkKey) override { calls.push_back("initialize " + sdkKey); }
    void SetCallbacks(AdFormat format, Platform::AdCallbacks value) override {
        callbacks[format] = std::move(value);
    }
    // Answers by format and ignores the unit, so the network can claim an ad is ready for a kind
    // whose unit is empty.
    bool IsAdReady(AdFormat format, const std::string&) const override {
        auto found = ready.find(format);
        return found != ready.end() && found->second;
    }
    void LoadAd(AdFormat format, const std::string& adUnit) override {
        calls.push_back("load " + adUnit);
        (void)format;
    }
    void ShowAd(AdFormat format, const std::string& adUnit) override {
        calls.push_back("show " + adUnit);
        // Showing uses the ad up. The kind stays not ready until the test sets it again, even
        // after the adapter has asked for a new load.
        ready[format] = false;
    }
    void ShowMediationDebugger() override { calls.push_back("mediation debugger"); }
    void ShowCreativeDebugger() override { calls.push_back("creative debugger"); }
    // Indexing the map creates an empty set of callbacks for a format that was never registered. A
    // test can therefore check that a handler is missing, but must not call one that was not set.
    const Platform::AdCallbacks& Of(AdFormat format) { return callbacks[format]; }
};

// Fills the fields with recognisable values so a show's analytics data can be compared with them
// one by one. The format text is "Rewarded" for either unit, because the tests only check that it
// is passed on as given.
AdInfo Info(const std::string& unit) {
    AdInfo info;
    info.AdUnitIdentifier = unit;
    info.AdFormat = "Rewarded";
    info.NetworkName = "Simulated";
    info.NetworkPlacement = unit + "-placement";
    info.CreativeIdentifier = "creative-1";
    info.Revenue = 0.012;
    info.RevenuePrecision = "estimated";
    return info;
}

// The usual order is to adjust config_, call MakeReady, start a show and then call the network's
// callbacks by hand. Shows end inside those callbacks, so frames are needed only for the wait in
// Init and for the retry delays.
class MediationAdsAdapterTest : public TestSupport::LoopTest {
protected:
    MediationAdsAdapterTest() {
        config_->MediationSdkKey = "sdk-key";
        config_->RewardedPlacementIdAndroid = kRewarded;
        config_->InterstitialPlacementIdAndroid = kInterstitial;
        // Lower case on purpose: the analytics data is expected to carry the country as "GB".
        device_->locale = "gb";
    }

    void Make(double initTimeout = 10.0) {
        // Assigning the new node destroys the earlier one with its adapter before the next adapter
        // exists. The old adapter takes its handlers back from the shared network as it goes, so
        // this order keeps it from removing those of the new one.
        node_ = Platform::Node::Create("~~mediation");
        adapter_ = &node_->AddComponent<MediationAdsAdapter>(network_, initTimeout);
        adapter_->Inject(config_, std::make_shared<MediationAdsAnalytics>(analytics_), device_);
    }

    // Made, started and initialised by the network; both kinds loaded and ready.
    void MakeReady() {
        Make();
        // Init has to run before the network answers, because it registers the callback that the
        // next line calls.
        init_ = adapter_->Init();
        network_->initialized();
        // The loads are requested inside the callback, but the task returned by Init completes
        // only on the following frame.
        Frame();
        ASSERT_TRUE(init_.IsCompletedSuccessfully());
        network_->ready[AdFormat::Rewarded] = network_->ready[AdFormat::Interstitial] = true;
        // Drops the initialise and load calls of the set-up, so a test sees only what it caused
        // itself.
        network_->calls.clear();
    }

    using ShowTask = Platform::Task<MediationAdsAdapter::ShowResult>;

    Platform::LogCapture log_;
    std::shared_ptr<ScriptedNetwork> network_ = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<MediationAdsConfig> config_ = std::make_shared<MediationAdsConfig>();
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics_ =
        std::make_shared<TestSupport::RecordingAnalytics>();
    std::shared_ptr<TestSupport::FakeDeviceManager> device_ =
        std::make_shared<TestSupport::FakeDeviceManager>();
    std::shared_ptr<Platform::Node> node_;
    // Points into node_ and is valid only while that node lives. Make sets it again for each new
    // node.
    MediationAdsAdapter* adapter_ = nullptr;
    Platform::Task<> init_;
};

TEST_F(MediationAdsAdapterTest, InitWaitsForTheNetworkThenLoadsBothKinds) {
    Make();
    EXPECT_EQ(adapter_->Name(), "mediation");
    init_ = adapter_->Init();
    // The network is asked to initialise within the call to Init, before any frame has run.
    EXPECT_EQ(network_->calls, std::vector<std::string>{"initialize sdk-key"});
    EXPECT_EQ(adapter_->RewardedAdUnitId(), kRewarded);
    // Eight frames are 2 s, well inside the default time-out of 10 s, so the wait must still be
    // open and no warning may be logged.
    Frames(8);
    EXPECT_FALSE(init_.IsCompletedSuccessfully()) << "still waiting for the network";
    network_->initialized();
    // Both loads go out inside the network's callback, the interstitial first, without waiting for
    // the frame that completes Init.
    EXPECT_EQ(network_->calls,
              (std::vector<std::string>{"initialize sdk-key", "load interstitial-unit",
                                        "load rewarded-unit"}));
    Frame();
    EXPECT_TRUE(init_.IsCompletedSuccessfully());
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Warning).empty());
}

TEST_F(MediationAdsAdapterTest, ANetworkThatNeverAnswersLetsStartUpGoOnWithoutAds) {
    Make(3.0);
    init_ = adapter_->Init();
    // The time-out of 3 s is 12 frames of 0.25 s: after 11 frames, at 2.75 s, Init still waits,
    // and the twelfth ends it.
    Frames(11);
    EXPECT_FALSE(init_.IsCompletedSuccessfully());
    Frame();
    ASSERT_TRUE(init_.IsCompletedSuccessfully()) << "the wait ends after 3 seconds";
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Warning,
                              "[MediationAdsAdapter] The ad network did not report ready within "
                              "3 s; no ads until it does"));
    EXPECT_FALSE(adapter_->IsRewardedAvailable());
    // No load may be asked for before the network has answered, not even once the wait is given
    // up.
    EXPECT_EQ(network_->calls, std::vector<std::string>{"initialize sdk-key"});
    // A late answer still sets the ads up.
    network_->initialized();
    // The three calls are the one initialise and a load for each kind.
    EXPECT_EQ(network_->calls.size(), 3U);
}

TEST_F(MediationAdsAdapterTest, AnEmptyUnitSwitchesItsKindOff) {
    // Set before MakeReady, since the adapter registers its callbacks according to the units while
    // it is being set up.
    config_->RewardedPlacementIdAndroid = "";
    MakeReady();
    EXPECT_FALSE(static_cast<bool>(network_->Of(AdFormat::Rewarded).Hidden))
        << "no rewarded callbacks";
    EXPECT_TRUE(static_cast<bool>(network_->Of(AdFormat::Interstitial).Hidden));
    // MakeReady marked both formats as ready on the network, so this false comes from the
    // adapter's own check of the empty unit.
    EXPECT_FALSE(adapter_->IsRewardedAvailable());
    EXPECT_TRUE(adapter_->IsInterstitialAvailable());
    adapter_->LoadRewardedAd();
    EXPECT_TRUE(network_->calls.empty());
    ShowTask show = adapter_->ShowRewardedAd("chest");
    // Refused within the call: no frame runs and the network is not asked to show anything.
    ASSERT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(show.Result().ErrorCode(), -1);
    EXPECT_EQ(show.Result().ErrorMessage(), "Rewarded ad is not ready yet.");
}

TEST_F(MediationAdsAdapterTest, TheNetworksCallbacksEndEachShowOnce) {
    struct Case {
        const char* name;
        AdFormat format;
        std::function<void(const Platform::AdCallbacks&)> answer;
        // Empty when the show is expected to fail. The failure's code and message are then checked
        // instead of the data.
        std::optional<AdsResult> result;
        // Whether the analytics data must report a click.
        bool clicked;
        // The calls expected from the show on: the show itself and exactly one reload of the same
        // kind, however many callbacks arrive.
        std::vector<std::string> calls;
    };
    // The lambdas in the table capture these objects by reference, so they are declared before it
    // and outlive it.
    const AdInfo rewarded = Info(kRewarded);
    const AdInfo interstitial = Info(kInterstitial);
    // Carries no message from the network, which the adapter is expected to report as an empty
    // text.
    const AdError displayError{AdErrorCode::DisplayFailed, std::nullopt};
    const Case cases[] = {
        {"reward, then hidden",
         AdFormat::Rewarded,
         [&](const Platform::AdCallbacks& on) {
             on.Displayed(kRewarded, rewarded);
             // The reward is what makes a rewarded show a success. Hiding the ad afterwards must
             // not turn the result into a skip.
             on.RewardReceived(kRewarded, {"coins", 1}, rewarded);
             on.RevenuePaid(kRewarded, rewarded);
             on.Hidden(kRewarded, rewarded);
         },
         AdsResult::Success,
         false,
         {"show rewarded-unit", "load rewarded-unit"}},
        {"clicked, closed before the reward",
         AdFormat::Rewarded,
         [&](const Platform::AdCallbacks& on) {
             on.Clicked(kRewarded, rewarded);
             on.Hidden(kRewarded, rewarded);
             // This reward comes after the ad was hidden and the show had ended as a skip. It must
             // neither change the result nor end the show a second time.
             on.RewardReceived(kRewarded, {"coins", 1}, rewarded);
         },
         AdsResult::Skip,
         true,
         {"show rewarded-unit", "load rewarded-unit"}},
        {"rewarded fails to display",
         AdFormat::Rewarded,
         [&](const Platform::AdCallbacks& on) {
             on.DisplayFailed(kRewarded, displayError, rewarded);
         },
         std::nullopt,
         false,
         {"show rewarded-unit", "load rewarded-unit"}},
        {"interstitial paid, then hidden",
         AdFormat::Interstitial,
         [&](const Platform::AdCallbacks& on) {
             // An interstitial has no reward, so being paid for it counts as success. The last
             // case hides the ad unpaid and gets a skip.
             on.RevenuePaid(kInterstitial, interstitial);
             on.Hidden(kInterstitial, interstitial);
         },
         AdsResult::Success,
         false,
         {"show interstitial-unit", "load interstitial-unit"}},
        {"interstitial hidden unpaid",
         AdFormat::Interstitial,
         [&](const Platform::AdCallbacks& on) { on.Hidden(kInterstitial, interstitial); },
         AdsResult::Skip,
         false,
         {"show interstitial-unit", "load interstitial-unit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new adapter for each case, so no show that is still open and no retry count reaches
        // the next one.
        MakeReady();
        ShowTask show = c.format == AdFormat::Rewarded ? adapter_->ShowRewardedAd("chest")
                                                       : adapter_->ShowInterstitialAd("chest");
        // Until the network calls back, the show must stay open.
        EXPECT_FALSE(show.IsCompletedSuccessfully());
        c.answer(network_->Of(c.format));
        // No frame runs between the callback and this check: the callback itself completes the
        // show.
        ASSERT_TRUE(show.IsCompletedSuccessfully());
        const MediationAdsAdapter::ShowResult& result = show.Result();
        EXPECT_EQ(network_->calls, c.calls);
        if (!c.result) {
            // The number behind AdErrorCode::DisplayFailed, passed on as the result's error code.
            EXPECT_EQ(result.ErrorCode(), -3000);
            EXPECT_EQ(result.ErrorMessage(), "");
            // A failed show carries no analytics data, so the comparisons below do not apply.
            continue;
        }
        ASSERT_TRUE(result.Success()) << result.ErrorMessage();
        EXPECT_EQ(result.Result().ShowResult, *c.result);
        const Core::ShowAdsAnalyticsData& data = result.Result().AnalyticsData;
        const AdInfo& info = c.format == AdFormat::Rewarded ? rewarded : interstitial;
        // Compares the whole record at once. All but three values come straight from the AdInfo:
        // the empty text, the country made from the device's locale, and the click.
        EXPECT_EQ(data, (Core::ShowAdsAnalyticsData{info.AdUnitIdentifier, info.AdFormat,
                                                    info.NetworkName, info.NetworkPlacement, "",
                                                    info.CreativeIdentifier, info.Revenue,
                                                    info.RevenuePrecision, "GB", c.clicked}));
    }
}

TEST_F(MediationAdsAdapterTest, OneShowAtATimeAndALoadFailureNeverEndsIt) {
    MakeReady();
    ShowTask interstitial = adapter_->ShowInterstitialAd("level");
    // Showing cleared this flag. Set again, it makes sure the second interstitial is refused
    // because a show is running and not because no ad is ready.
    network_->ready[AdFormat::Interstitial] = true;
    ShowTask rewarded = adapter_->ShowRewardedAd("chest");
    ShowTask again = adapter_->ShowInterstitialAd("level");
    ASSERT_TRUE(rewarded.IsCompletedSuccessfully());
    // The running ad is an interstitial, yet the rewarded show is refused as well: both kinds
    // share one slot, and the message names the kind that was asked for.
    EXPECT_EQ(rewarded.Result().ErrorMessage(), "Rewarded ad is already showing.");
    EXPECT_EQ(again.Result().ErrorMessage(), "Interstitial ad is already showing.");
    EXPECT_EQ(again.Result().ErrorCode(), -1);

    // A background load of either kind fails while the ad runs: the show goes on.
    network_->Of(AdFormat::Rewarded).LoadFailed(kRewarded, {AdErrorCode::NoFill, std::nullopt});
    network_->Of(AdFormat::Interstitial)
        .LoadFailed(kInterstitial, {AdErrorCode::NetworkError, "offline"});
    // Only callbacks about the ad on screen may end the show. A failed load concerns the next ad,
    // even when it is of the same kind.
    EXPECT_FALSE(interstitial.IsCompletedSuccessfully());
    // For an interstitial the payment alone completes the show, without waiting for the ad to be
    // hidden.
    network_->Of(AdFormat::Interstitial).RevenuePaid(kInterstitial, Info(kInterstitial));
    ASSERT_TRUE(interstitial.IsCompletedSuccessfully());
    EXPECT_EQ(interstitial.Result().Result().ShowResult, AdsResult::Success);

    // Each failed load is reported with its unit and numeric code, after the country default.
    ASSERT_EQ(analytics_->events.size(), 2U);
    EXPECT_EQ(analytics_->events[0].name, "mediation_fail_load");
    // NoFill is sent as 204 and NetworkError as -1000. The network's own text, "offline" in the
    // second failure, is not part of the event.
    EXPECT_EQ(Platform::JsonText::Dump(analytics_->events[0].parameters, -1),
              R"({"adUnitId":"rewarded-unit","errorCode":204})");
    EXPECT_EQ(Platform::JsonText::Dump(analytics_->events[1].parameters, -1),
              R"({"adUnitId":"interstitial-unit","errorCode":-1000})");
    EXPECT_TRUE(analytics_->events[1].defaults.Country);
    EXPECT_TRUE(
        log_.Contains("[MediationAdsAdapter] Rewarded ad failed to load with error code: "
                      "NoFill"));
}

TEST_F(MediationAdsAdapterTest, FailedLoadsRetryAfterGrowingDelaysUntilOneLoads) {
    MakeReady();
    // The reference stays good for the whole test: elements of a std::map do not move, and the
    // same adapter keeps its callbacks registered.
    const Platform::AdCallbacks& rewarded = network_->Of(AdFormat::Rewarded);
    // Fails one load and pins down the frame of the retry. For 2 s that is 2 / 0.25 = 8 frames:
    // nothing may be asked during the first 7, and the eighth must bring exactly one load.
    const auto failThenWait = [&](double seconds) {
        network_->calls.clear();
        rewarded.LoadFailed(kRewarded, {AdErrorCode::NoFill, std::nullopt});
        Frames(static_cast<int>(seconds / frameSeconds) - 1);
        EXPECT_TRUE(network_->calls.empty()) << "reloaded before " << seconds << " s";
        Frame();
        EXPECT_EQ(network_->calls, std::vector<std::string>{"load rewarded-unit"})
            << "not reloaded after " << seconds << " s";
    };
    // The delay doubles with each failure in a row, from 2 s for the first to 64 s for the sixth,
    // and stays at 64 s from then on.
    for (double seconds : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) failThenWait(seconds);
    // The count goes on growing after the delay has reached its ceiling.
    EXPECT_EQ(adapter_->RewardedRetryAttempt(), 7);
    // A load that succeeds resets the count, so the next failure waits 2 s again and not 64 s.
    rewarded.Loaded(kRewarded, Info(kRewarded));
    EXPECT_EQ(adapter_->RewardedRetryAttempt(), 0);
    failThenWait(2.0);
    EXPECT_EQ(adapter_->InterstitialRetryAttempt(), 0) << "each kind counts its own";
}

TEST_F(MediationAdsAdapterTest, ARetryDueAfterTheAdapterIsGoneDoesNothing) {
    MakeReady();
    // Puts a retry 2 s, or 8 frames, ahead. The adapter is destroyed before it is due.
    network_->Of(AdFormat::Rewarded).LoadFailed(kRewarded, {AdErrorCode::NoFill, std::nullopt});
    network_->calls.clear();
    node_.reset();
    // The adapter went with its node, so the raw pointer is cleared as well.
    adapter_ = nullptr;
    EXPECT_FALSE(static_cast<bool>(network_->initialized)) << "its handlers are taken back";
    // Ten frames, 2.5 s, go past the moment of the retry, which must then neither reach the
    // destroyed adapter nor ask the network for a load.
    Frames(10);
    EXPECT_TRUE(network_->calls.empty());
}

}  // namespace
