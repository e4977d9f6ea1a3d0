#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdInfo.h"
#include "platform/ads/AdReward.h"

namespace Platform {

// What the ad network reports for one ad format, each given the ad unit. Empty handlers are
// skipped. Every callback comes on the main thread.
struct AdCallbacks {
    std::function<void(const std::string&, const AdInfo&)> Loaded;
    std::function<void(const std::string&, const AdError&)> LoadFailed;
    std::function<void(const std::string&, const AdError&, const AdInfo&)> DisplayFailed;
    std::function<void(const std::string&, const AdInfo&)> Displayed;
    std::function<void(const std::string&, const AdInfo&)> Clicked;
    std::function<void(const std::string&, const AdInfo&)> Hidden;
    std::function<void(const std::string&, const AdReward&, const AdInfo&)> RewardReceived;
    std::function<void(const std::string&, const AdInfo&)> RevenuePaid;
};

}  // namespace Platform
