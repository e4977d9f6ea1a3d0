#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/ads/IAdsAdapter.h"
#include "core/contracts/device/IDeviceManager.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdInfo.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"
#include "services/adnetwork/MediationAdsAnalytics.h"
#include "services/adnetwork/MediationAdsConfig.h"

namespace ZazeZode::Modules::MediationAds {

// The ads manager's adapter over the ad-mediation SDK. It keeps one rewarded ad and one
// interstitial loaded (again after every show; failed loads retried after 2, 4, ... 64
// seconds) and turns the SDK's callbacks into exactly one result per show: a rewarded ad
// whose reward arrives before it is hidden succeeds, an interstitial whose revenue arrives
// before it is hidden succeeds, one closed first is a Skip. A failed load never ends a show in
// progress: it is only retried and reported. Init waits for the SDK's report that it is ready
// at most InitTimeout seconds; after that the adapter reports no ads until the SDK answers.
// One show of either kind at a time.
class MediationAdsAdapter final : public Platform::Component, public Core::IAdsAdapter {
    BUNKER_TYPE("ZazeZode.Modules.MediationAds", MediationAdsAdapter,
                "ZazeZode.Modules.MediationAds")

public:
    using ShowResult = Common::Utils::AsyncResult<Core::ShowAdsData>;

    static constexpr const char* NetworkName = "mediation";
    static constexpr std::int64_t RefusalCode = -1;
    static constexpr int MaxRetryExponent = 6;

    MediationAdsAdapter(std::shared_ptr<Platform::IAdNetwork> network, double initTimeout);
    ~MediationAdsAdapter() override;

    // From the container: the config, the analytics and, for the region, the device manager.
    void Inject(Platform::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<const MediationAdsConfig> config,
                std::shared_ptr<MediationAdsAnalytics> analytics,
                std::shared_ptr<const Core::IDeviceManager> deviceManager = nullptr);

    std::string Name() const override { return NetworkName; }
    bool IsRewardedAvailable() const override;
    bool IsInterstitialAvailable() const override;
    Platform::Task<> Init() override;
    void LoadRewardedAd() override;
    void LoadInterstitialAd() override;
    Platform::Task<ShowResult> ShowRewardedAd(std::string source) override;
    Platform::Task<ShowResult> ShowInterstitialAd(std::string source) override;

    const std::string& RewardedAdUnitId() const { return rewardedAdUnitId_; }
    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId_; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt_; }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt_; }
    // Seconds before the next load after that many failures in a row: 2^min(6, attempt).
    static double RetryDelay(int attempt);

private:
    Platform::Task<ShowResult> Show(Platform::AdFormat format, const std::string& adUnit,
                                    bool available, const char* alreadyShowing,
                                    const char* notReady);
    void OnSdkInitialized();
    Platform::AdCallbacks SharedCallbacks(Platform::AdFormat format);
    void SetUpRewarded();
    void SetUpInterstitial();
    void Load(Platform::AdFormat format, const std::string& adUnit);
    void RetryLoad(Platform::AdFormat format, int attempt);
    void CompleteShow(const ShowResult& result);
    Core::ShowAdsAnalyticsData CreateAnalyticsData(const Platform::AdInfo& info) const;
    std::string Region() const;

    std::shared_ptr<Platform::IAdNetwork> network_;
    double initTimeout_;
    std::shared_ptr<const MediationAdsConfig> config_;
    std::shared_ptr<MediationAdsAnalytics> analytics_;
    std::shared_ptr<const Core::IDeviceManager> deviceManager_;
    std::string mediationSdkKey_;
    // Placeholders until Init copies the config's units.
    std::string rewardedAdUnitId_ = "rewarded-unit-unset";
    std::string interstitialAdUnitId_ = "interstitial-unit-unset";
    bool clickWasPerformed_ = false;
    // The current show's, kept once completed until the next show.
    std::optional<Platform::CompletionSource<ShowResult>> showAdsProgressSource_;
    int rewardedRetryAttempt_ = 0;
    int interstitialRetryAttempt_ = 0;
    bool handlersSet_ = false;
};

}  // namespace ZazeZode::Modules::MediationAds
