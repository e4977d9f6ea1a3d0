#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/format/DateUtils.h"

using namespace ZazeZode::Common;

TEST(DateUtils, UnixSecondsAndCalendarTime) {
    const DateTime epoch = DateUtils::FromUnixTimestamp(0);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateUtils::UnixTimestamp(epoch), 0);
    EXPECT_EQ(DateUtils::UnixTimestamp(DateTime(2026, 1, 2, 3, 4, 5, 999)), 1767323045);
    // The fraction goes toward zero, before the epoch too.
    EXPECT_EQ(DateUtils::UnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
    EXPECT_EQ(DateUtils::FromUnixTimestamp(1767323045), DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ(DateUtils::FromUnixTimestamp(std::numeric_limits<std::int64_t>::max()),
              DateTime::MaxValue());
}

TEST(DateUtils, DayArithmetic) {
    EXPECT_EQ(DateUtils::GetDayStartTimestamp(86399), 0);
    EXPECT_EQ(DateUtils::GetDayStartTimestamp(86400), 86400);
    EXPECT_EQ(DateUtils::GetDayStartTimestamp(-1), -86400);
    EXPECT_EQ(DateUtils::AddDays(100000, 1), 172800);
    EXPECT_EQ(DateUtils::AddDays(100000, -2), -86400);
    EXPECT_EQ(DateUtils::GetDaysCount(0, 172799), 1);
    EXPECT_EQ(DateUtils::GetDaysCount(172799, 0), -1);
    EXPECT_EQ(DateUtils::GetDaysCount(std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max()),
              3652058);  // clamped to the calendar's range instead of overflowing
    EXPECT_EQ(DateUtils::SecondsToFullHours(7199.9f), 1);
    EXPECT_EQ(DateUtils::SecondsToFullHours(-3600.5f), -1);
    EXPECT_EQ(DateUtils::SecondsToFullMinutes(119), 1);
    EXPECT_EQ(DateUtils::SecondsToFullMinutes(-119), -1);
    EXPECT_EQ(DateUtils::SecondsToFullDays(3 * 86400 - 1), 2);
}

TEST(DateUtils, ClockTexts) {
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(90000), "25:00:00");
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(3725.0f), "01:02:05");
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(TimeSpan::FromSeconds(45)), "00:00:45");
    EXPECT_EQ(DateUtils::SecondsToMMSS(3725), "02:05");
    EXPECT_EQ(DateUtils::SecondsToHHMM(90060), "25:01");
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(0), "00:00:00");
    // Negative durations keep the minus sign of each component.
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(-61), "00:-01:-01");
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(-3725), "-01:-02:-05");
    EXPECT_EQ(DateUtils::SecondsToMMSS(-5), "00:-05");
    EXPECT_EQ(DateUtils::SecondsToHHMMSS(-0.5), "00:00:00");
}

TEST(DateUtils, BuiltTextsShowZeroForNegativeInput) {
    EXPECT_EQ(DateUtils::BuildHHMMSS(-0.5f), "00:00:00");
    EXPECT_EQ(DateUtils::BuildHHMMSS(-3725), "00:00:00");
    EXPECT_EQ(DateUtils::BuildHHMMSS(59.9996), "00:01:00");  // rounded to the millisecond first
    EXPECT_EQ(DateUtils::BuildHHMMSS(0), "00:00:00");
    EXPECT_EQ(DateUtils::BuildHHMMSS(90000.4f), "25:00:00");
    EXPECT_EQ(DateUtils::BuildMMSS(-1), "00:00");
    EXPECT_EQ(DateUtils::BuildMMSS(3725), "02:05");
}

TEST(DateUtils, FlexibleTextsLeavePlaceholdersForUnits) {
    EXPECT_EQ(DateUtils::BuildDDHHMMSSWithDaysPlaceholderFlexible(86399), "23:59:59");
    EXPECT_EQ(DateUtils::BuildDDHHMMSSWithDaysPlaceholderFlexible(86400), "1{0} 00:00:00");
    EXPECT_EQ(
        DateUtils::BuildDDHHMMSSWithDaysPlaceholderFlexible(2 * 86400 + 3 * 3600 + 4 * 60 + 5),
        "2{0} 03:04:05");
    EXPECT_EQ(DateUtils::BuildDDHHMMSSWithDaysPlaceholderFlexible(0), "00:00:00");
    EXPECT_EQ(DateUtils::BuildDDHHMMSSWithDaysPlaceholderFlexible(-3661), "-01:-01:-01");
    EXPECT_EQ(DateUtils::BuildDDHHWithPlaceholderFlexible(2 * 86400 + 3 * 3600 + 4 * 60 + 5),
              "2{0} 03{1}");
    EXPECT_EQ(DateUtils::BuildDDHHWithPlaceholderFlexible(3 * 3600 + 4 * 60 + 5), "03:04:05");
    EXPECT_EQ(DateUtils::BuildDDHHWithPlaceholderFlexible(12 * 86400), "12{0} 00{1}");
}
