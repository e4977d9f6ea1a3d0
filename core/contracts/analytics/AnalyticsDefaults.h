#pragma once

namespace ZazeZode::Core {

// The default parameters a sender asks the analytics manager to add. Any flag set also adds
// "player_id"; all off adds nothing.
struct AnalyticsDefaults {
    // "day": whole days of total play time, as decimal text.
    bool Day = false;
    // "current_session": the number of sessions started.
    bool CurrentSession = false;
    // "country": the device's lower-case country code.
    bool Country = false;

    bool Any() const { return Day || CurrentSession || Country; }
    bool operator==(const AnalyticsDefaults&) const = default;
};

// Copies with one more flag set.
struct AnalyticsDefaultsExtensions {
    static constexpr AnalyticsDefaults WithDay(AnalyticsDefaults defaults) {
        defaults.Day = true;
        return defaults;
    }
    static constexpr AnalyticsDefaults WithCurrentSession(AnalyticsDefaults defaults) {
        defaults.CurrentSession = true;
        return defaults;
    }
    static constexpr AnalyticsDefaults WithCountry(AnalyticsDefaults defaults) {
        defaults.Country = true;
        return defaults;
    }
};

}  // namespace ZazeZode::Core
