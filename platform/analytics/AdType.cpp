/*
 * Converts ad types to their names and back, with ToString as the single source of the names.
 * Parsing compares the text with the name of each entry in kTypes, so a new type needs both a case
 * in the switch and a place in the array.
 */
#include "platform/analytics/AdType.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

namespace Platform {

namespace {

constexpr std::array<AdType, 7> kTypes = {AdType::AppOpen, AdType::Banner, AdType::Interstitial,
                                          AdType::Mrec,    AdType::Native, AdType::Rewarded,
                                          AdType::Other};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view ToString(AdType type) {
    switch (type) {
        case AdType::AppOpen:
            return "AppOpen";
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Mrec:
            return "Mrec";
        case AdType::Native:
            return "Native";
        case AdType::Rewarded:
            return "Rewarded";
        case AdType::Other:
            break;
    }
    // Reached for Other and for a value outside the enumeration.
    return "Other";
}

// Case is ignored but spaces are not: "rewarded" gives Rewarded, while "rewarded " fails on
// length. On failure type keeps its value, and on success error does.
bool TryParseAdType(std::string_view text, AdType& type, std::string& error) {
    for (AdType candidate : kTypes) {
        if (EqualsIgnoringCase(text, ToString(candidate))) {
            type = candidate;
            return true;
        }
    }
    error = fmt::format("'{}' is not an ad type", text);
    return false;
}

}  // namespace Platform
