#include "common/format/DateUtils.h"

#include "common/format/TextFormat.h"

namespace ZazeZode::Common {

namespace {

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

// Unix seconds of the first and last second a DateTime holds; moments beyond them are
// clamped, so no input overflows the day arithmetic.
constexpr std::int64_t FirstSecond = -62'135'596'800;
constexpr std::int64_t LastSecond = 253'402'300'799;

std::int64_t ClampSeconds(std::int64_t seconds) {
    return seconds < FirstSecond ? FirstSecond : seconds > LastSecond ? LastSecond : seconds;
}

std::int32_t TotalHours(TimeSpan span) {
    return static_cast<std::int32_t>(span.Ticks() / TimeSpan::TicksPerHour);
}

}  // namespace

std::int64_t DateUtils::UnixTimestamp(const DateTime& date) {
    return (date.Ticks() - Epoch.Ticks()) / TimeSpan::TicksPerSecond;
}

DateTime DateUtils::FromUnixTimestamp(std::int64_t seconds) {
    return Epoch.Add(TimeSpan::FromWholeSeconds(seconds));
}

std::int64_t DateUtils::GetDayStartTimestamp(std::int64_t seconds) {
    return FloorDiv(ClampSeconds(seconds), SecondsInDay) * SecondsInDay;
}

std::int64_t DateUtils::AddDays(std::int64_t seconds, std::int32_t days) {
    return GetDayStartTimestamp(seconds) + static_cast<std::int64_t>(days) * SecondsInDay;
}

std::int64_t DateUtils::GetDaysCount(std::int64_t first, std::int64_t next) {
    return (ClampSeconds(next) - ClampSeconds(first)) / SecondsInDay;
}

std::int32_t DateUtils::SecondsToFullHours(double seconds) {
    return TotalHours(TimeSpan::FromSeconds(seconds));
}

std::int32_t DateUtils::SecondsToFullMinutes(std::int64_t seconds) {
    return static_cast<std::int32_t>(seconds / 60);
}

std::int32_t DateUtils::SecondsToFullDays(std::int64_t seconds) {
    return static_cast<std::int32_t>(seconds / SecondsInDay);
}

std::string DateUtils::SecondsToHHMMSS(double seconds) {
    return SecondsToHHMMSS(TimeSpan::FromSeconds(seconds));
}

std::string DateUtils::SecondsToHHMMSS(TimeSpan span) {
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", TotalHours(span), span.Minutes(),
                              span.Seconds());
}

std::string DateUtils::SecondsToMMSS(double seconds) {
    return SecondsToMMSS(TimeSpan::FromSeconds(seconds));
}

std::string DateUtils::SecondsToMMSS(TimeSpan span) {
    return TextFormat::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string DateUtils::SecondsToHHMM(double seconds) {
    return SecondsToHHMM(TimeSpan::FromSeconds(seconds));
}

std::string DateUtils::SecondsToHHMM(TimeSpan span) {
    return TextFormat::Format("{0:D2}:{1:D2}", TotalHours(span), span.Minutes());
}

std::string DateUtils::BuildHHMMSS(double seconds) {
    return seconds >= 0 ? SecondsToHHMMSS(seconds) : "00:00:00";
}

std::string DateUtils::BuildMMSS(double seconds) {
    return seconds >= 0 ? SecondsToMMSS(seconds) : "00:00";
}

std::string DateUtils::BuildDDHHMMSSWithDaysPlaceholderFlexible(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() <= 0) {
        return TextFormat::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(),
                                  span.Seconds());
    }
    return TextFormat::Format("{0}{{0}} {1:00}:{2:00}:{3:00}", span.Days(), span.Hours(),
                              span.Minutes(), span.Seconds());
}

std::string DateUtils::BuildDDHHWithPlaceholderFlexible(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() > 0) {
        return TextFormat::Format("{0}{{0}} {1:00}{{1}}", span.Days(), span.Hours());
    }
    return TextFormat::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace ZazeZode::Common
