#include "common/format/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ZazeZode::Common {

namespace {

constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinTicks = std::numeric_limits<std::int64_t>::min();

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? MaxTicks : MinTicks;
    return sum;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    if (std::isnan(milliseconds)) return TimeSpan();
    const double rounded = std::trunc(milliseconds + (milliseconds >= 0 ? 0.5 : -0.5));
    constexpr double limit = static_cast<double>(MaxTicks / TicksPerMillisecond);
    if (rounded >= limit) return MaxValue();
    if (rounded <= -limit) return MinValue();
    return TimeSpan(static_cast<std::int64_t>(rounded) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * 1000.0);
}

TimeSpan TimeSpan::FromWholeSeconds(std::int64_t seconds) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(seconds, TicksPerSecond, &ticks)) {
        return seconds > 0 ? MaxValue() : MinValue();
    }
    return TimeSpan(ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingAdd(a.ticks_, b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    if (b.ticks_ == MinTicks) return TimeSpan(SaturatingAdd(SaturatingAdd(a.ticks_, MaxTicks), 1));
    return TimeSpan(SaturatingAdd(a.ticks_, -b.ticks_));
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan(ticks_ == MinTicks ? MaxTicks : -ticks_);
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Work on the magnitude in unsigned arithmetic: the minimum has no positive twin.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const unsigned hours = static_cast<unsigned>(magnitude / TicksPerHour % 24);
    const unsigned minutes = static_cast<unsigned>(magnitude / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(magnitude / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(magnitude % TicksPerSecond);
    char buffer[64];
    int length = 0;
    if (days > 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02u:%02u:%02u", negative ? "-" : "",
                               static_cast<unsigned long long>(days), hours, minutes, seconds);
    } else {
        length = std::snprintf(buffer, sizeof buffer, "%s%02u:%02u:%02u", negative ? "-" : "",
                               hours, minutes, seconds);
    }
    std::string text(buffer, static_cast<std::size_t>(length));
    if (fraction != 0) {
        length = std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text;
}

}  // namespace ZazeZode::Common
