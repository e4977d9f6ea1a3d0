#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/format/DateTime.h"
#include "common/format/FormatError.h"
#include "common/format/TimeSpan.h"

using namespace ZazeZode::Common;

TEST(DateTime, CalendarComponentsRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second;
        int dayOfWeek;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1},     {1970, 1, 1, 0, 0, 0, 4},   {2000, 2, 29, 23, 59, 59, 2},
        {1900, 3, 1, 12, 0, 0, 4}, {2024, 12, 31, 6, 7, 8, 2}, {9999, 12, 31, 23, 59, 59, 5},
    };
    for (const Case& c : cases) {
        const DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        const DateTime back(date.Ticks());
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, InvalidComponentsThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTime, ArithmeticSaturatesAtTheEndsOfTheRange) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromSeconds(1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1) - DateTime(2023, 12, 31), TimeSpan(TimeSpan::TicksPerDay));
}

TEST(DateTime, Patterns) {
    const DateTime date(2026, 1, 2, 3, 4, 5, 120, DateTimeKind::Utc);
    const DateTime afternoon = DateTime(2026, 1, 2, 15, 4, 5) + TimeSpan(1234567);
    EXPECT_EQ(date.ToString("o"), "2026-01-02T03:04:05.1200000Z");
    EXPECT_EQ(afternoon.ToString("o"), "2026-01-02T15:04:05.1234567");
    EXPECT_EQ(date.ToString("s"), "2026-01-02T03:04:05");
    EXPECT_EQ(date.ToString("u"), "2026-01-02 03:04:05Z");
    EXPECT_EQ(date.ToString(), "01/02/2026 03:04:05");
    EXPECT_EQ(date.ToString("D"), "Friday, 02 January 2026");
    EXPECT_EQ(date.ToString("R"), "Fri, 02 Jan 2026 03:04:05 GMT");
    EXPECT_EQ(afternoon.ToString("h:mm tt"), "3:04 PM");
    EXPECT_EQ(date.ToString("yy-M-d ss.FFF"), "26-1-2 05.12");
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5).ToString("ss.FFF"), "05");
    EXPECT_EQ(date.ToString("'day' d \\'"), "day 2 '");
    EXPECT_THROW(date.ToString("Q"), FormatError);
}

TEST(TimeSpan, ComponentsOfNegativeDurationsAreNegative) {
    const TimeSpan span = TimeSpan::FromSeconds(-(86400 + 3600 + 61.5));
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -1);
    EXPECT_EQ(span.Seconds(), -1);
    EXPECT_EQ(span.Milliseconds(), -500);
    EXPECT_EQ(span.ToString(), "-1.01:01:01.5000000");
    EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
}

TEST(TimeSpan, FromSecondsRoundsToMillisecondsAndSaturates) {
    EXPECT_EQ(TimeSpan::FromSeconds(59.9996).Ticks(), 60 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromWholeSeconds(INT64_MAX), TimeSpan::MaxValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
}
