#pragma once
// A calendar date and time of the proleptic Gregorian calendar, years 1 to 9999, in ticks of
// 100 nanoseconds since 0001-01-01 00:00:00. The kind says whether the value is known to be
// UTC; it is carried along and written by the "K" and "o" patterns, never converted (there
// is no local time zone here). Arithmetic saturates at the ends of the range.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/format/TimeSpan.h"

namespace ZazeZode::Common {

enum class DateTimeKind { Unspecified, Utc };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside the range are clamped to it.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          kind_(kind) {}
    // Throws std::out_of_range for a component outside its calendar range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;

    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const {
        return Add(TimeSpan::FromMilliseconds(days * 86'400'000.0));
    }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    friend DateTime operator+(const DateTime& date, TimeSpan span) { return date.Add(span); }
    friend DateTime operator-(const DateTime& date, TimeSpan span) { return date.Add(-span); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.ticks_ - b.ticks_);
    }

    // Instants compare by ticks alone, whatever their kinds.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) {
        return a.ticks_ == b.ticks_;
    }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

    // Standard patterns (one letter: d D f F g G m M o O r R s t T u y Y) or custom ones
    // (yyyy MM dd HH hh mm ss f..fffffff F..FFFFFFF tt K zzz, quoted literals, \ escapes), in
    // the invariant culture. An empty pattern is "G". Throws FormatError for an unknown letter.
    std::string ToString(std::string_view format = {}) const;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace ZazeZode::Common
