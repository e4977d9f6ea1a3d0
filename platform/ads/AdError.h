#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The ad network's error codes.
enum class AdErrorCode {
    // No ad to serve for the unit.
    NoFill = 204,
    // The ad server could not be reached.
    NetworkError = -1000,
    // A show was asked for an ad that is not loaded.
    AdNotReady = -2000,
    // The ad failed while it was being put on screen.
    DisplayFailed = -3000,
    // Another ad is on screen.
    AlreadyShowing = -3001,
};

constexpr std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::AdNotReady:
            return "AdNotReady";
        case AdErrorCode::DisplayFailed:
            return "DisplayFailed";
        case AdErrorCode::AlreadyShowing:
            return "AlreadyShowing";
    }
    return "Unspecified";
}

// An ad network error: a numeric code with its symbolic name, and a message when there is one.
struct AdError {
    AdErrorCode Code = AdErrorCode::NetworkError;
    std::optional<std::string> Message;

    int NumericCode() const { return static_cast<int>(Code); }
    std::string_view CodeName() const { return ToString(Code); }
    bool operator==(const AdError&) const = default;
};

}  // namespace Platform
