#pragma once

#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/ads/AdsResult.h"
#include "core/contracts/app/IManager.h"
#include "platform/async/Task.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace ZazeZode::Core {

// The one door to advertisements: rewarded and interstitial ads, each asked for with a source
// text naming the place in the game that wants it.
class IAdsManager : public IManager {
public:
    // Some adapter has an ad of the kind ready, as of the last refresh (once a second).
    virtual const Platform::IReadOnlyReactiveProperty<bool>& IsInterstitialAdsAvailable() const = 0;
    virtual const Platform::IReadOnlyReactiveProperty<bool>& IsRewardedAdsAvailable() const = 0;

    // Success carries Success or Skip; a failure carries a code and a message, no value.
    virtual Platform::Task<Common::Utils::AsyncResult<AdsResult>> ShowRewardedAd(
        std::string source) = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<AdsResult>> ShowInterstitialAd(
        std::string source) = 0;
};

}  // namespace ZazeZode::Core
