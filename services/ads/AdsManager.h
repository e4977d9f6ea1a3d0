#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/random/IRandomGenerator.h"
#include "core/contracts/ads/IAdsAdapter.h"
#include "core/contracts/ads/IAdsManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/types/TypeName.h"
#include "services/ads/AdsAnalytics.h"
#include "services/ads/AdsModuleConfig.h"
#include "services/ads/AdsState.h"

namespace ZazeZode::Modules::Ads {

// Shows each ad through the first adapter that has one of the kind ready, reporting every
// step to analytics, and counts the ads watched to their end (every tenth sends a milestone
// event). Once a second, shifted by one random delay, it republishes whether any adapter has
// an ad of each kind ready. After a long enough pause it asks the adapters to reload what is
// missing.
class AdsManager final : public Core::IAdsManager, public Core::IPaused {
    BUNKER_TYPE("ZazeZode.Modules.Ads", AdsManager, "ZazeZode.Modules.Ads")

public:
    using ShowResult = Common::Utils::AsyncResult<Core::AdsResult>;

    static constexpr std::int64_t NoAdapterCode = -1;
    static constexpr const char* NoAdapterMessage = "No ads adapter found.";
    static constexpr int WatchedMilestone = 10;

    // From the container: every IAdsAdapter, the module's config, the chronometer, the
    // module's analytics and its state.
    explicit AdsManager(Platform::IObjectResolver& resolver);
    // random: where the pulse's delay is drawn from; the shared generator when null.
    AdsManager(std::vector<std::shared_ptr<Core::IAdsAdapter>> adapters,
               std::shared_ptr<const AdsModuleConfig> config,
               std::shared_ptr<Core::IChronometerManager> chronometerManager,
               std::shared_ptr<AdsAnalytics> analytics, std::shared_ptr<AdsState> adsState,
               Common::IRandomGenerator* random = nullptr);

    const Platform::IReadOnlyReactiveProperty<bool>& IsInterstitialAdsAvailable() const override {
        return isInterstitialAdsAvailable_;
    }
    const Platform::IReadOnlyReactiveProperty<bool>& IsRewardedAdsAvailable() const override {
        return isRewardedAdsAvailable_;
    }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;
    Platform::Task<ShowResult> ShowRewardedAd(std::string source) override;
    Platform::Task<ShowResult> ShowInterstitialAd(std::string source) override;
    void OnPause(bool paused) override;

private:
    std::shared_ptr<Core::IAdsAdapter> GetCurrentAdapter(
        const std::function<bool(const Core::IAdsAdapter&)>& test) const;
    void OnSecondPassed();
    void AppendAdsWatchedCount();

    std::vector<std::shared_ptr<Core::IAdsAdapter>> adapters_;
    std::shared_ptr<const AdsModuleConfig> config_;
    std::shared_ptr<Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<AdsAnalytics> analytics_;
    std::shared_ptr<AdsState> adsState_;
    Common::IRandomGenerator* random_;
    Platform::ReactiveProperty<bool> isInterstitialAdsAvailable_{false};
    Platform::ReactiveProperty<bool> isRewardedAdsAvailable_{false};
    Platform::Disposable secondPassed_;
};

}  // namespace ZazeZode::Modules::Ads
