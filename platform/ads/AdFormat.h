#pragma once

#include <string_view>

namespace Platform {

// The full-screen ad kinds the ad network serves.
enum class AdFormat { Rewarded, Interstitial };

// "Rewarded", "Interstitial": the format's name in an ad's information.
constexpr std::string_view ToString(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial";
}

}  // namespace Platform
