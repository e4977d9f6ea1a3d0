#pragma once

#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/ads/ShowAdsData.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// One ad network behind the ads manager. The manager starts it, asks whether an ad of a kind
// is ready and shows it; loading is the adapter's own business.
class IAdsAdapter {
public:
    virtual ~IAdsAdapter() = default;

    // The network's fixed name, sent as "platform" with every ads event.
    virtual std::string Name() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    // Completes when the network is ready to load.
    virtual Platform::Task<> Init() = 0;
    // Start loading one ad of the kind; the answer comes later.
    virtual void LoadRewardedAd() = 0;
    virtual void LoadInterstitialAd() = 0;
    // Shows the ad; completes when it has ended or failed.
    virtual Platform::Task<Common::Utils::AsyncResult<ShowAdsData>> ShowRewardedAd(
        std::string source) = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<ShowAdsData>> ShowInterstitialAd(
        std::string source) = 0;
};

}  // namespace ZazeZode::Core
