#pragma once
// Calendar time and Unix seconds (whole seconds since 1970-01-01 UTC, signed 64-bit), and
// numbers of seconds as clock texts for timers. Seconds given as floating numbers become
// durations rounded to the millisecond first. Clock fields have at least two digits, and a
// negative field keeps its minus sign ("00:-01:-05"); the Build... forms show zero time for
// negative input instead.

#include <cstdint>
#include <string>

#include "common/format/DateTime.h"
#include "common/format/TimeSpan.h"

namespace ZazeZode::Common {

class DateUtils {
public:
    static constexpr std::int32_t SecondsInHour = 3600;
    static constexpr std::int32_t SecondsInDay = 86400;
    static constexpr std::int32_t SecondsInWeek = 604800;
    static constexpr std::int32_t DaysInWeek = 7;
    static constexpr std::int32_t DaysInMonth = 30;
    static constexpr std::int32_t DaysInYear = 365;
    static constexpr DateTime Epoch = DateTime(621'355'968'000'000'000, DateTimeKind::Utc);

    // The date's ticks as they stand, whatever its kind; the fraction is dropped toward zero.
    static std::int64_t UnixTimestamp(const DateTime& date);
    // Clamped to the years 1 to 9999.
    static DateTime FromUnixTimestamp(std::int64_t seconds);
    static std::int64_t GetDayStartTimestamp(std::int64_t seconds);
    // The start of the day `days` whole days after the given moment's day.
    static std::int64_t AddDays(std::int64_t seconds, std::int32_t days);
    // Whole days from first to next, toward zero.
    static std::int64_t GetDaysCount(std::int64_t first, std::int64_t next);
    static std::int32_t SecondsToFullHours(double seconds);
    static std::int32_t SecondsToFullMinutes(std::int64_t seconds);
    static std::int32_t SecondsToFullDays(std::int64_t seconds);

    // Total hours, not wrapped at 24: 90000 seconds give "25:00:00".
    static std::string SecondsToHHMMSS(double seconds);
    static std::string SecondsToHHMMSS(TimeSpan span);
    // The hours are dropped: 3725 seconds give "02:05".
    static std::string SecondsToMMSS(double seconds);
    static std::string SecondsToMMSS(TimeSpan span);
    static std::string SecondsToHHMM(double seconds);
    static std::string SecondsToHHMM(TimeSpan span);

    static std::string BuildHHMMSS(double seconds);
    static std::string BuildMMSS(double seconds);
    // "23:59:59", or with days "2{0} 03:04:05": the caller formats {0} with the day unit.
    static std::string BuildDDHHMMSSWithDaysPlaceholderFlexible(double seconds);
    // "2{0} 03{1}" with the day and hour units left to the caller, or "hh:mm:ss".
    static std::string BuildDDHHWithPlaceholderFlexible(double seconds);
};

}  // namespace ZazeZode::Common
