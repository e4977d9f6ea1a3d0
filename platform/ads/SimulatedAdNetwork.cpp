/*
 * Each format and ad unit pair has a slot that LoadAd takes from Empty to Loading, and FinishLoad
 * then to Loaded or back to Empty. ShowAd empties a loaded slot and fills showing_, of which there
 * is one for both formats. Finish marks that ad paid, and Close clears it and reports Hidden.
 * Delays go through After, so the outcome of a load or a refused show comes in a later callback,
 * while Close and Click report within the call. Loads are ignored until the initialisation started
 * by Initialize has completed.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdOverlay.h"
#include "platform/async/MainLoop.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("SimulatedAdNetwork");

}  // namespace

// The seed is read from settings_ because the parameter has been moved from by then; this needs
// settings_ declared before random_. SetSettings leaves the generator as it is, so the seed counts
// only here.
SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdsSettings settings)
    : settings_(std::move(settings)), random_(settings_.Seed) {}

void SimulatedAdNetwork::SetSettings(SimulatedAdsSettings settings) {
    settings_ = std::move(settings);
}

void SimulatedAdNetwork::SetInitializedCallback(std::function<void()> callback) {
    onInitialized_ = std::move(callback);
}

void SimulatedAdNetwork::Initialize(const std::string& /*sdkKey*/) {
    // One attempt per network: with Initializes off the flag stays set, and later calls return
    // here even if the settings have changed since.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    if (!settings_.Initializes) return;
    After(settings_.InitDelay, [](SimulatedAdNetwork& network) {
        network.initialized_ = true;
        if (network.onInitialized_) network.onInitialized_();
    });
}

void SimulatedAdNetwork::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    (format == AdFormat::Rewarded ? rewarded_ : interstitial_) = std::move(callbacks);
}

bool SimulatedAdNetwork::IsAdReady(AdFormat format, const std::string& adUnit) const {
    // A lookup with find leaves the map alone, so asking about a unit never loaded adds no line to
    // the mediation report.
    auto found = slots_.find({format, adUnit});
    return found != slots_.end() && found->second == SlotState::Loaded;
}

void SimulatedAdNetwork::LoadAd(AdFormat format, const std::string& adUnit) {
    if (!initialized_) {
        Log::Warning(kTag + "Load of " + adUnit + " before initialisation ignored");
        return;
    }
    SlotKey key{format, adUnit};
    // A new key gets the enumeration's zero value, so Empty must stay the first SlotState.
    SlotState& state = slots_[key];
    if (state != SlotState::Empty) return;
    // Set before the delay starts, so a second request for the unit while this one is pending is
    // dropped and one load gives one answer.
    state = SlotState::Loading;
    After(settings_.LoadDelay, [key](SimulatedAdNetwork& network) { network.FinishLoad(key); });
}

void SimulatedAdNetwork::FinishLoad(const SlotKey& key) {
    const auto& [format, adUnit] = key;
    std::optional<AdError> error;
    const bool failLoads = format == AdFormat::Rewarded ? settings_.FailRewardedLoads
                                                        : settings_.FailInterstitialLoads;
    if (failLoads) {
        error = AdError{AdErrorCode::NetworkError, "The ad server could not be reached"};
    } else if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) >= settings_.FillRate) {
        error = AdError{AdErrorCode::NoFill, std::nullopt};
    }
    if (error) {
        slots_[key] = SlotState::Empty;
        // The handler is a copy, so it may replace the format's callbacks while it runs. The slot
        // is already Empty, so it may also call LoadAd again straight away.
        if (auto handler = CallbacksOf(format).LoadFailed) handler(adUnit, *error);
        return;
    }
    slots_[key] = SlotState::Loaded;
    AdInfo info = MakeInfo(format, adUnit);
    loaded_[key] = info;
    if (auto handler = CallbacksOf(format).Loaded) handler(adUnit, info);
}

void SimulatedAdNetwork::ShowAd(AdFormat format, const std::string& adUnit) {
    const SlotKey key{format, adUnit};
    // A refusal reports an ad too, so a unit with nothing loaded gets a fresh description, which
    // uses up a creative number.
    AdInfo info = loaded_.contains(key) ? loaded_[key] : MakeInfo(format, adUnit);
    std::optional<AdError> refusal;
    // Tested before readiness. A loaded ad refused because another is on screen keeps its slot and
    // can be shown later without a new load.
    if (showing_) {
        refusal = AdError{AdErrorCode::AlreadyShowing, "Another ad is on screen"};
    } else if (!IsAdReady(format, adUnit)) {
        refusal = AdError{AdErrorCode::AdNotReady, std::nullopt};
    }
    if (!refusal) {
        // The shown ad is used up either way.
        slots_[key] = SlotState::Empty;
        loaded_.erase(key);
        if (settings_.FailDisplays) {
            refusal = AdError{AdErrorCode::DisplayFailed, "The ad could not be put on screen"};
        }
    }
    if (refusal) {
        // Refusals wait for the next frame, so the caller has returned from ShowAd before its
        // failure handler runs.
        After(0.0, [format, adUnit, error = *refusal, info](SimulatedAdNetwork& network) {
            if (auto handler = network.CallbacksOf(format).DisplayFailed) {
                handler(adUnit, error, info);
            }
        });
        return;
    }
    const double now = MainLoop::Current().UnscaledTime();
    showing_ = ShowingAd{format, adUnit, info, now + settings_.AdDuration, false};
    lastShown_ = info;
    // The number ties the timer to its own show. If show 1 is closed after 2 seconds and show 2
    // starts at 3, the first timer fires at 5, finds the count at 2 and leaves the running ad
    // alone.
    const std::uint64_t show = ++showCount_;
    After(0.0, [format, adUnit, info](SimulatedAdNetwork& network) {
        if (auto handler = network.CallbacksOf(format).Displayed) handler(adUnit, info);
    });
    After(settings_.AdDuration, [show](SimulatedAdNetwork& network) {
        if (network.showing_ && network.showCount_ == show) network.Finish();
    });
}

void SimulatedAdNetwork::Finish() {
    ShowingAd& ad = *showing_;
    ad.Finished = true;
    // Copies: a handler may replace the handlers or start the next show.
    const AdCallbacks callbacks = CallbacksOf(ad.Format);
    const std::string adUnit = ad.AdUnit;
    const AdInfo info = ad.Info;
    if (ad.Format == AdFormat::Rewarded && callbacks.RewardReceived) {
        // The reward comes before the revenue, and the revenue is still reported when the reward
        // handler closes the ad, since both work from the copies.
        callbacks.RewardReceived(adUnit, AdReward{"reward", 1}, info);
    }
    if (callbacks.RevenuePaid) callbacks.RevenuePaid(adUnit, info);
    // A handler may have closed this ad and started another. The new one is not Finished, so it is
    // not closed in its place.
    if (settings_.CloseWhenFinished && showing_ && showing_->Finished) Close();
}

int SimulatedAdNetwork::SecondsLeft() const {
    if (!showing_ || showing_->Finished) return 0;
    const MainLoop* loop = MainLoop::TryCurrent();
    const double now = loop != nullptr ? loop->UnscaledTime() : 0.0;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is up. The lower
    // bound covers a frame in which the end has passed but Finish has not run yet.
    return std::max(0, static_cast<int>(std::ceil(showing_->EndTime - now)));
}

void SimulatedAdNetwork::Close() {
    if (!showing_) return;
    const ShowingAd ad = std::move(*showing_);
    // Cleared before the handler runs, so a Hidden handler can show the next ad without being
    // refused. It also makes the pending timer do nothing, which is why an early close pays
    // nothing.
    showing_.reset();
    if (auto handler = CallbacksOf(ad.Format).Hidden) handler(ad.AdUnit, ad.Info);
}

void SimulatedAdNetwork::Click() {
    if (!showing_) return;
    const ShowingAd ad = *showing_;
    if (auto handler = CallbacksOf(ad.Format).Clicked) handler(ad.AdUnit, ad.Info);
}

void SimulatedAdNetwork::AttachOverlay(Node& parent) {
    if (overlayAttached_) return;
    overlayAttached_ = true;
    AdOverlay::Create(parent, weak_from_this());
}

// The queued work holds a weak reference, so it neither keeps the network alive nor runs after it.
// This requires the network to be owned by a shared_ptr; otherwise the reference is empty and no
// action runs.
void SimulatedAdNetwork::After(double seconds, std::function<void(SimulatedAdNetwork&)> action) {
    std::weak_ptr<SimulatedAdNetwork> weak = weak_from_this();
    auto run = [weak, action = std::move(action)] {
        if (std::shared_ptr<SimulatedAdNetwork> network = weak.lock()) action(*network);
    };
    MainLoop& loop = MainLoop::Current();
    if (seconds <= 0.0) {
        loop.ScheduleNextFrame(std::function<void()>(std::move(run)));
    } else {
        loop.ScheduleAt(TimeKind::Unscaled, loop.UnscaledTime() + seconds, std::move(run));
    }
}

AdInfo SimulatedAdNetwork::MakeInfo(AdFormat format, const std::string& adUnit) {
    AdInfo info;
    info.AdUnitIdentifier = adUnit;
    info.AdFormat = std::string(ToString(format));
    info.NetworkName = settings_.NetworkName;
    info.NetworkPlacement = adUnit + "-placement";
    // Numbered across both formats, so each description made has its own creative name.
    info.CreativeIdentifier = "creative-" + std::to_string(++creativeCount_);
    info.Revenue =
        format == AdFormat::Rewarded ? settings_.RewardedRevenue : settings_.InterstitialRevenue;
    info.RevenuePrecision = "estimated";
    return info;
}

std::string SimulatedAdNetwork::TestToolTitle() const {
    if (!openTool_) return {};
    return *openTool_ == TestTool::Mediation ? "Mediation Debugger" : "Creative Debugger";
}

std::vector<std::string> SimulatedAdNetwork::TestToolReport() const {
    std::vector<std::string> lines;
    if (!openTool_) return lines;
    if (*openTool_ == TestTool::Creative) {
        // The last ad put on screen stays here after it closes. Refused shows and failed displays
        // don't replace it.
        if (!lastShown_) return {"No ad has been shown yet"};
        const AdInfo& ad = *lastShown_;
        return {"Creative: " + ad.CreativeIdentifier, "Format: " + ad.AdFormat,
                "Ad unit: " + ad.AdUnitIdentifier,    "Network: " + ad.NetworkName,
                "Placement: " + ad.NetworkPlacement,  "Revenue: " + std::to_string(ad.Revenue)};
    }
    lines.push_back("Network: " + settings_.NetworkName);
    lines.push_back(std::string("Initialised: ") + (initialized_ ? "yes" : "no"));
    // The fraction is cut off: a rate of 0.125 reads 12%.
    lines.push_back("Fill rate: " + std::to_string(static_cast<int>(settings_.FillRate * 100.0)) +
                    "%");
    for (const auto& [key, state] : slots_) {
        const char* held = state == SlotState::Loaded    ? "loaded"
                           : state == SlotState::Loading ? "loading"
                                                         : "empty";
        lines.push_back(std::string(ToString(key.first)) + " " + key.second + ": " + held);
    }
    if (slots_.empty()) lines.push_back("No ad unit has been loaded");
    return lines;
}

const AdCallbacks& SimulatedAdNetwork::CallbacksOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
}

}  // namespace Platform
