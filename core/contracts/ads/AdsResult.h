#pragma once

#include <string_view>

namespace ZazeZode::Core {

// How a shown ad ended. A Skip is a success too: a caller that must tell a finished ad from a
// closed one reads the value.
enum class AdsResult {
    // Ran to its end: a rewarded ad earned its reward, an interstitial's impression was paid.
    Success = 0,
    // Closed before that point.
    Skip = 1,
};

constexpr std::string_view ToString(AdsResult result) {
    return result == AdsResult::Success ? "Success" : "Skip";
}

}  // namespace ZazeZode::Core
