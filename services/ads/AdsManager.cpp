/*
 * Runs ad shows over a list of adapters. A show picks the first adapter with a ready ad, awaits
 * it, turns the outcome into analytics events and returns only the result kind, keeping the
 * revenue data here. Successful shows of both kinds raise one saved counter. Init must run before
 * the availability properties mean anything, since it starts the adapters and then the pulse that
 * refreshes those properties.
 */
#include "services/ads/AdsManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "common/reactive/ReactiveExtensions.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Ads {

namespace {

const std::string kTag = Platform::LogTag("AdsManager");

bool HasRewarded(const Core::IAdsAdapter& adapter) {
    return adapter.IsRewardedAvailable();
}

bool HasInterstitial(const Core::IAdsAdapter& adapter) {
    return adapter.IsInterstitialAvailable();
}

}  // namespace

AdsManager::AdsManager(Platform::IObjectResolver& resolver)
    : AdsManager(resolver.ResolveAll<Core::IAdsAdapter>(), resolver.Resolve<AdsModuleConfig>(),
                 resolver.Resolve<Core::IChronometerManager>(), resolver.Resolve<AdsAnalytics>(),
                 resolver.Resolve<AdsState>()) {}

AdsManager::AdsManager(std::vector<std::shared_ptr<Core::IAdsAdapter>> adapters,
                       std::shared_ptr<const AdsModuleConfig> config,
                       std::shared_ptr<Core::IChronometerManager> chronometerManager,
                       std::shared_ptr<AdsAnalytics> analytics, std::shared_ptr<AdsState> adsState,
                       Common::IRandomGenerator* random)
    : adapters_(std::move(adapters)),
      config_(std::move(config)),
      chronometerManager_(std::move(chronometerManager)),
      analytics_(std::move(analytics)),
      adsState_(std::move(adsState)),
      random_(random) {}

Platform::Task<Common::Utils::AsyncResult<>> AdsManager::Init() {
    // Adapters start one after another, each awaited before the next, so their waits add up: two
    // that each take 10 seconds delay start-up by 20. Their results are not examined, because an
    // adapter without ads is simply passed over later.
    for (const std::shared_ptr<Core::IAdsAdapter>& adapter : adapters_) {
        co_await adapter->Init();
    }
    // The handler captures this, so the subscription is held in a member of the manager.
    secondPassed_ = Common::Utils::ReactiveExtensions::RandomDelay(
                        chronometerManager_->OnSecondPassed(), 0.0f, 1.0f, random_)
                        .Subscribe([this] { OnSecondPassed(); });
    // Publishes the state at once; otherwise both properties would stay false until the first
    // delayed pulse.
    OnSecondPassed();
    co_return Common::Utils::AsyncResult<>();
}

void AdsManager::OnSecondPassed() {
    isRewardedAdsAvailable_.SetValue(GetCurrentAdapter(HasRewarded) != nullptr);
    isInterstitialAdsAvailable_.SetValue(GetCurrentAdapter(HasInterstitial) != nullptr);
}

// The order of adapters_ is the priority: if the first has no ad and the second and third do, the
// second is returned. Null means that none passed the test. The search is repeated for every call,
// so successive shows may use different adapters.
std::shared_ptr<Core::IAdsAdapter> AdsManager::GetCurrentAdapter(
    const std::function<bool(const Core::IAdsAdapter&)>& test) const {
    for (const std::shared_ptr<Core::IAdsAdapter>& adapter : adapters_) {
        if (test(*adapter)) return adapter;
    }
    return nullptr;
}

// Makes a single attempt: when the chosen adapter fails, its error goes back to the caller and no
// other adapter is tried.
Platform::Task<AdsManager::ShowResult> AdsManager::ShowRewardedAd(std::string source) {
    analytics_->AdsRewRequest(source);
    std::shared_ptr<Core::IAdsAdapter> adapter = GetCurrentAdapter(HasRewarded);
    // Availability is asked again here and not read from the published property, which may be up
    // to a pulse old.
    if (!adapter) {
        Platform::Log::Info(kTag + "Fail: 0 : " + NoAdapterMessage);
        analytics_->AdsRewNoTapNReload(source);
        co_return ShowResult::Failure(NoAdapterCode, NoAdapterMessage);
    }
    // Copied before the await so that all events of this show name the same platform.
    const std::string platform = adapter->Name();
    analytics_->AdsRewStart(platform, source);
    // The local shared pointer keeps the adapter alive while the show is suspended, and source is
    // still needed for the events afterwards.
    const Common::Utils::AsyncResult<Core::ShowAdsData> shown =
        co_await adapter->ShowRewardedAd(source);
    if (!shown.Success()) {
        analytics_->AdsRewError(shown.ErrorMessage(), platform, source);
        Platform::Log::Error(fmt::format("[AdsManager]: ShowRewardedAd [{0}]: {1}",
                                         shown.ErrorCodeOrDefault(), shown.ErrorMessage()));
        co_return ShowResult::Failure(shown.ErrorCodeOrDefault(), shown.ErrorMessage());
    }
    const Core::ShowAdsData& data = shown.Result();
    if (data.ShowResult == Core::AdsResult::Success) {
        analytics_->AdsRewView(platform, source);
        analytics_->AdsView(platform, source);
        analytics_->ReportAdRevenue(data.AnalyticsData);
        AppendAdsWatchedCount();
    } else {
        // Whatever completed without being a Success is counted as a skip: no revenue and no step
        // of the watched count.
        analytics_->AdsRewSkip(platform, source);
    }
    // Stands outside the branch above because a skipped ad may have been clicked as well.
    if (data.AnalyticsData.ClickWasPerformed) analytics_->AdsRewClick(platform, source);
    co_return ShowResult(data.ShowResult);
}

// Follows the same steps as ShowRewardedAd, but sends no skip or click event and does not log a
// failed show.
Platform::Task<AdsManager::ShowResult> AdsManager::ShowInterstitialAd(std::string source) {
    analytics_->AdsIntRequest(source);
    std::shared_ptr<Core::IAdsAdapter> adapter = GetCurrentAdapter(HasInterstitial);
    if (!adapter) {
        Platform::Log::Info(kTag + "Fail: 0 : " + NoAdapterMessage);
        analytics_->AdsIntNo(source);
        co_return ShowResult::Failure(NoAdapterCode, NoAdapterMessage);
    }
    const std::string platform = adapter->Name();
    analytics_->AdsIntStart(platform, source);
    const Common::Utils::AsyncResult<Core::ShowAdsData> shown =
        co_await adapter->ShowInterstitialAd(source);
    if (!shown.Success()) {
        analytics_->AdsIntError(shown.ErrorMessage(), platform, source);
        co_return ShowResult::Failure(shown.ErrorCodeOrDefault(), shown.ErrorMessage());
    }
    const Core::ShowAdsData& data = shown.Result();
    if (data.ShowResult == Core::AdsResult::Success) {
        analytics_->AdsIntView(platform, source);
        analytics_->AdsView(platform, source);
        analytics_->ReportAdRevenue(data.AnalyticsData);
        AppendAdsWatchedCount();
    }
    co_return ShowResult(data.ShowResult);
}

// The count is raised before it is tested, so the tenth ad sends "ads_10_watched", the eleventh to
// nineteenth send nothing and the twentieth sends "ads_20_watched".
void AdsManager::AppendAdsWatchedCount() {
    adsState_->AppendAdsWatchedCount();
    const std::int64_t count = adsState_->AdsWatchedCount;
    if (count % WatchedMilestone == 0) analytics_->AdsWatched(std::to_string(count));
}

void AdsManager::OnPause(bool paused) {
    // Acts only on the return from a pause, and only when the config allows it.
    if (paused || !config_->ReloadAdsOnResume) return;
    const float offlineTime = static_cast<float>(chronometerManager_->OfflineTime());
    // An absence equal to the limit already reloads: with 1800 seconds configured, 1799 returns
    // here and 1800 goes on.
    if (offlineTime < config_->AfterResumeAdsReloadTimer) return;
    for (const std::shared_ptr<Core::IAdsAdapter>& adapter : adapters_) {
        // Each kind is checked separately, so an ad that is ready is left alone while the missing
        // one is requested.
        if (!adapter->IsInterstitialAvailable()) adapter->LoadInterstitialAd();
        if (!adapter->IsRewardedAvailable()) adapter->LoadRewardedAd();
    }
}

}  // namespace ZazeZode::Modules::Ads
