#include "services/adnetwork/MediationAdsAdapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/async/MainLoop.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::MediationAds {

namespace {

using Platform::AdFormat;

const std::string kTag = Platform::LogTag("MediationAdsAdapter");

std::string ErrorMessage(const Platform::AdError& error) {
    return error.Message.value_or(std::string());
}

}  // namespace

MediationAdsAdapter::MediationAdsAdapter(std::shared_ptr<Platform::IAdNetwork> network,
                                         double initTimeout)
    : network_(std::move(network)), initTimeout_(initTimeout) {}

MediationAdsAdapter::~MediationAdsAdapter() {
    if (!handlersSet_) return;
    network_->SetInitializedCallback({});
    network_->SetCallbacks(AdFormat::Rewarded, {});
    network_->SetCallbacks(AdFormat::Interstitial, {});
}

void MediationAdsAdapter::Inject(Platform::IObjectResolver& resolver) {
    Inject(resolver.Resolve<MediationAdsConfig>(), resolver.Resolve<MediationAdsAnalytics>(),
           resolver.ResolveOptional<Core::IDeviceManager>());
}

void MediationAdsAdapter::Inject(std::shared_ptr<const MediationAdsConfig> config,
                                 std::shared_ptr<MediationAdsAnalytics> analytics,
                                 std::shared_ptr<const Core::IDeviceManager> deviceManager) {
    config_ = std::move(config);
    analytics_ = std::move(analytics);
    deviceManager_ = std::move(deviceManager);
}

bool MediationAdsAdapter::IsRewardedAvailable() const {
    return !rewardedAdUnitId_.empty() && network_->IsAdReady(AdFormat::Rewarded, rewardedAdUnitId_);
}

bool MediationAdsAdapter::IsInterstitialAvailable() const {
    return !interstitialAdUnitId_.empty() &&
           network_->IsAdReady(AdFormat::Interstitial, interstitialAdUnitId_);
}

Platform::Task<> MediationAdsAdapter::Init() {
    auto initialized = std::make_shared<bool>(false);
    mediationSdkKey_ = config_->MediationSdkKey;
    rewardedAdUnitId_ = config_->RewardedPlacementIdAndroid;
    interstitialAdUnitId_ = config_->InterstitialPlacementIdAndroid;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    handlersSet_ = true;
    network_->SetInitializedCallback([weak, initialized] {
        if (std::shared_ptr<Platform::Component> self = weak.lock()) {
            static_cast<MediationAdsAdapter&>(*self).OnSdkInitialized();
        }
        *initialized = true;
    });
    network_->Initialize(mediationSdkKey_);
    const double deadline = Platform::MainLoop::Current().UnscaledTime() + initTimeout_;
    // A named condition: g++ 12 mishandles a capturing lambda made inside a co_await operand.
    std::function<bool()> readyOrLate = [initialized, deadline] {
        return *initialized || Platform::MainLoop::Current().UnscaledTime() >= deadline;
    };
    co_await Platform::WaitUntil(std::move(readyOrLate));
    if (!*initialized) {
        Platform::Log::Warning(
            fmt::format("{}The ad network did not report ready within {} s; no ads until it does",
                        kTag, initTimeout_));
    }
}

void MediationAdsAdapter::OnSdkInitialized() {
    Platform::Log::Info(kTag + "Ad network initialized");
    if (!interstitialAdUnitId_.empty()) SetUpInterstitial();
    if (!rewardedAdUnitId_.empty()) SetUpRewarded();
}

// The callbacks both kinds share: a load resets or counts and retries, a display failure and
// a hide reload at once; a failed load never ends the show in progress.
Platform::AdCallbacks MediationAdsAdapter::SharedCallbacks(AdFormat format) {
    const std::string kind = format == AdFormat::Rewarded ? "Rewarded ad" : "Interstitial";
    int MediationAdsAdapter::*attempt = format == AdFormat::Rewarded
                                            ? &MediationAdsAdapter::rewardedRetryAttempt_
                                            : &MediationAdsAdapter::interstitialRetryAttempt_;
    Platform::AdCallbacks callbacks;
    callbacks.Loaded = [this, kind, attempt](const std::string&, const Platform::AdInfo&) {
        Platform::Log::Info(kTag + kind + " loaded");
        this->*attempt = 0;
    };
    callbacks.LoadFailed = [this, kind, attempt, format](const std::string& adUnit,
                                                         const Platform::AdError& error) {
        ++(this->*attempt);
        Platform::Log::Info(kTag + kind +
                            " failed to load with error code: " + std::string(error.CodeName()));
        RetryLoad(format, this->*attempt);
        analytics_->MediationFailLoad(adUnit, error.NumericCode());
    };
    callbacks.DisplayFailed = [this, kind, format](const std::string&,
                                                   const Platform::AdError& error,
                                                   const Platform::AdInfo&) {
        Platform::Log::Info(kTag + kind +
                            " failed to display with error code: " + std::string(error.CodeName()));
        Load(format, format == AdFormat::Rewarded ? rewardedAdUnitId_ : interstitialAdUnitId_);
        CompleteShow(ShowResult::Failure(error.NumericCode(), ErrorMessage(error)));
    };
    callbacks.Hidden = [this, kind, format](const std::string&, const Platform::AdInfo& info) {
        Platform::Log::Info(kTag + kind + " dismissed");
        Load(format, format == AdFormat::Rewarded ? rewardedAdUnitId_ : interstitialAdUnitId_);
        CompleteShow(Core::ShowAdsData{Core::AdsResult::Skip, CreateAnalyticsData(info)});
    };
    return callbacks;
}

void MediationAdsAdapter::SetUpInterstitial() {
    Platform::AdCallbacks callbacks = SharedCallbacks(AdFormat::Interstitial);
    callbacks.RevenuePaid = [this](const std::string&, const Platform::AdInfo& info) {
        Platform::Log::Info(kTag + "Interstitial revenue paid");
        CompleteShow(Core::ShowAdsData{Core::AdsResult::Success, CreateAnalyticsData(info)});
    };
    network_->SetCallbacks(AdFormat::Interstitial, std::move(callbacks));
    LoadInterstitialAd();
}

void MediationAdsAdapter::SetUpRewarded() {
    Platform::AdCallbacks callbacks = SharedCallbacks(AdFormat::Rewarded);
    callbacks.Displayed = [](const std::string&, const Platform::AdInfo&) {
        Platform::Log::Info(kTag + "Rewarded ad displayed");
    };
    callbacks.Clicked = [this](const std::string&, const Platform::AdInfo&) {
        clickWasPerformed_ = true;
        Platform::Log::Info(kTag + "Rewarded ad clicked");
    };
    callbacks.RewardReceived = [this](const std::string&, const Platform::AdReward&,
                                      const Platform::AdInfo& info) {
        CompleteShow(Core::ShowAdsData{Core::AdsResult::Success, CreateAnalyticsData(info)});
        Platform::Log::Info(kTag + "Rewarded ad received reward");
    };
    callbacks.RevenuePaid = [](const std::string&, const Platform::AdInfo&) {
        Platform::Log::Info(kTag + "Rewarded ad revenue paid");
    };
    network_->SetCallbacks(AdFormat::Rewarded, std::move(callbacks));
    LoadRewardedAd();
}

void MediationAdsAdapter::LoadRewardedAd() {
    Load(AdFormat::Rewarded, rewardedAdUnitId_);
}

void MediationAdsAdapter::LoadInterstitialAd() {
    Load(AdFormat::Interstitial, interstitialAdUnitId_);
}

void MediationAdsAdapter::Load(AdFormat format, const std::string& adUnit) {
    if (!adUnit.empty()) network_->LoadAd(format, adUnit);
}

double MediationAdsAdapter::RetryDelay(int attempt) {
    return std::pow(2.0, std::min(MaxRetryExponent, attempt));
}

void MediationAdsAdapter::RetryLoad(AdFormat format, int attempt) {
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    Platform::MainLoop& loop = Platform::MainLoop::Current();
    loop.ScheduleAt(Platform::TimeKind::Scaled, loop.Time() + RetryDelay(attempt), [weak, format] {
        std::shared_ptr<Platform::Component> self = weak.lock();
        if (!self) return;
        auto& adapter = static_cast<MediationAdsAdapter&>(*self);
        if (format == AdFormat::Rewarded) {
            adapter.LoadRewardedAd();
        } else {
            adapter.LoadInterstitialAd();
        }
    });
}

Platform::Task<MediationAdsAdapter::ShowResult> MediationAdsAdapter::ShowRewardedAd(
    std::string /*source*/) {
    return Show(AdFormat::Rewarded, rewardedAdUnitId_, IsRewardedAvailable(),
                "Rewarded ad is already showing.", "Rewarded ad is not ready yet.");
}

Platform::Task<MediationAdsAdapter::ShowResult> MediationAdsAdapter::ShowInterstitialAd(
    std::string /*source*/) {
    return Show(AdFormat::Interstitial, interstitialAdUnitId_, IsInterstitialAvailable(),
                "Interstitial ad is already showing.", "Interstitial ad is not ready yet.");
}

Platform::Task<MediationAdsAdapter::ShowResult> MediationAdsAdapter::Show(
    AdFormat format, const std::string& adUnit, bool available, const char* alreadyShowing,
    const char* notReady) {
    if (showAdsProgressSource_ && !showAdsProgressSource_->IsCompleted()) {
        co_return ShowResult::Failure(RefusalCode, alreadyShowing);
    }
    clickWasPerformed_ = false;
    if (!available) co_return ShowResult::Failure(RefusalCode, notReady);
    Platform::CompletionSource<ShowResult> source;
    showAdsProgressSource_ = source;
    network_->ShowAd(format, adUnit);
    co_return co_await source.GetTask();
}

void MediationAdsAdapter::CompleteShow(const ShowResult& result) {
    if (showAdsProgressSource_ && !showAdsProgressSource_->IsCompleted()) {
        // A copy: completing resumes the ads manager, which may start the next show.
        Platform::CompletionSource<ShowResult> source = *showAdsProgressSource_;
        source.TrySetResult(result);
    }
}

Core::ShowAdsAnalyticsData MediationAdsAdapter::CreateAnalyticsData(
    const Platform::AdInfo& info) const {
    Core::ShowAdsAnalyticsData data;
    data.AdUnitIdentifier = info.AdUnitIdentifier;
    data.AdFormat = info.AdFormat;
    data.NetworkName = info.NetworkName;
    data.NetworkPlacement = info.NetworkPlacement;
    data.Placement = info.Placement;
    data.CreativeIdentifier = info.CreativeIdentifier;
    data.Revenue = info.Revenue;
    data.RevenuePrecision = info.RevenuePrecision;
    data.Region = Region();
    data.ClickWasPerformed = clickWasPerformed_;
    return data;
}

std::string MediationAdsAdapter::Region() const {
    std::string region = deviceManager_ ? deviceManager_->CurrentLocale() : std::string();
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return region;
}

}  // namespace ZazeZode::Modules::MediationAds
