#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The ad formats the analytics SDK files ad revenue under.
enum class AdType { AppOpen, Banner, Interstitial, Mrec, Native, Rewarded, Other };

std::string_view ToString(AdType type);

// Reads one of the names above, ignoring case; false with the reason in error otherwise.
bool TryParseAdType(std::string_view text, AdType& type, std::string& error);

}  // namespace Platform
