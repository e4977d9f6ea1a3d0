#pragma once
// A signed duration in ticks of 100 nanoseconds. The components (Days, Hours, Minutes,
// Seconds, Milliseconds) truncate toward zero, so a negative duration has components that are
// zero or negative; the Total... values are the whole duration in one unit.

#include <cstdint>
#include <limits>
#include <string>

namespace ZazeZode::Common {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan MinValue() {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    static constexpr TimeSpan MaxValue() {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }

    // Rounded to the nearest millisecond, halves away from zero. Not-a-number gives zero and
    // values beyond the range saturate, so no caller's number can make an invalid duration.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    // Exact; saturates beyond the range.
    static TimeSpan FromWholeSeconds(std::int64_t seconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Saturating, like the factories.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan operator-() const;

    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace ZazeZode::Common
