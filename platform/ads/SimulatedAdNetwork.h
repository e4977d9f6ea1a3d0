#pragma once
// The desktop's ad network: rewarded and interstitial ads that load after a delay, are found
// or not by a seeded fill rate, and run for a fixed time on a full-screen overlay with a
// countdown and a close button (AdOverlay, attached under a scene node by the program).
// A rewarded ad that runs its time pays its reward, then its revenue; an interstitial pays its
// revenue. Closing before that hides the ad unpaid. Timing follows the main loop's unscaled
// clock, so a headless run and a test drive it frame by frame; callbacks come on the main
// thread, those of a show from the next frame on. Its test tools are a text report on the same
// overlay, closed with its own button. Leaves out: real creatives, banners, consent, mediation
// waterfalls. Configured by SimulatedAdsSettings.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdCallbacks.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/ads/SimulatedAdsSettings.h"

namespace Platform {

class Node;

class SimulatedAdNetwork final : public IAdNetwork,
                                 public std::enable_shared_from_this<SimulatedAdNetwork> {
public:
    // The ad on screen.
    struct ShowingAd {
        AdFormat Format = AdFormat::Rewarded;
        std::string AdUnit;
        AdInfo Info;
        // Unscaled loop time at which it pays.
        double EndTime = 0.0;
        bool Finished = false;
    };

    explicit SimulatedAdNetwork(SimulatedAdsSettings settings = {});

    const SimulatedAdsSettings& Settings() const { return settings_; }
    // Applies to loads and shows started from now on.
    void SetSettings(SimulatedAdsSettings settings);

    void SetInitializedCallback(std::function<void()> callback) override;
    void Initialize(const std::string& sdkKey) override;
    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
    bool IsAdReady(AdFormat format, const std::string& adUnit) const override;
    void LoadAd(AdFormat format, const std::string& adUnit) override;
    void ShowAd(AdFormat format, const std::string& adUnit) override;

    bool IsInitialized() const { return initialized_; }
    const std::optional<ShowingAd>& Showing() const { return showing_; }
    // Whole seconds left on the countdown (rounded up), 0 once paid or with nothing shown.
    int SecondsLeft() const;

    // The player's actions on the ad on screen (the overlay's buttons): nothing without one.
    void Close();
    void Click();

    enum class TestTool { Mediation, Creative };
    void ShowMediationDebugger() override { openTool_ = TestTool::Mediation; }
    void ShowCreativeDebugger() override { openTool_ = TestTool::Creative; }
    const std::optional<TestTool>& OpenTestTool() const { return openTool_; }
    void CloseTestTool() { openTool_.reset(); }
    // The open tool's title and its lines as of now; empty without one.
    std::string TestToolTitle() const;
    std::vector<std::string> TestToolReport() const;

    // Puts the overlay that draws the ad under parent (a node in a scene); once.
    void AttachOverlay(Node& parent);

private:
    enum class SlotState { Empty, Loading, Loaded };
    using SlotKey = std::pair<AdFormat, std::string>;

    // Runs action at the loop's unscaled time, or at the next frame for 0; nothing once the
    // network is gone.
    void After(double seconds, std::function<void(SimulatedAdNetwork&)> action);
    void FinishLoad(const SlotKey& key);
    void Finish();
    AdInfo MakeInfo(AdFormat format, const std::string& adUnit);
    const AdCallbacks& CallbacksOf(AdFormat format) const;

    SimulatedAdsSettings settings_;
    std::function<void()> onInitialized_;
    bool initializing_ = false;
    bool initialized_ = false;
    AdCallbacks rewarded_;
    AdCallbacks interstitial_;
    std::map<SlotKey, SlotState> slots_;
    std::map<SlotKey, AdInfo> loaded_;
    std::optional<ShowingAd> showing_;
    std::optional<AdInfo> lastShown_;
    std::optional<TestTool> openTool_;
    std::uint64_t showCount_ = 0;
    std::uint64_t creativeCount_ = 0;
    std::mt19937 random_;
    bool overlayAttached_ = false;
};

}  // namespace Platform
