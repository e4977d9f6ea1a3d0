#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/format/FormatError.h"
#include "common/format/NumberFormat.h"

using namespace ZazeZode::Common;

namespace {

struct Case {
    double value;
    const char* format;
    const char* expected;
};

}  // namespace

TEST(NumberFormat, CustomPatternsOnDoubles) {
    const Case cases[] = {
        // At most two decimals, halves away from zero on the 15 significant digits.
        {1.5, "0.##", "1.5"},
        {1234.5678, "0.##", "1234.57"},
        {999.999, "0.##", "1000"},
        {1.005, "0.##", "1.01"},
        {2.675, "0.##", "2.68"},
        {0, "0.##", "0"},
        {0.004, "0.##", "0"},
        {-0.004, "0.##", "0"},
        {-2.5, "0.##", "-2.5"},
        {0.05, "0.#", "0.1"},
        {12.25, "0.#", "12.3"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-0.5, "0", "-1"},
        {3.98, "0", "4"},
        {5, "00", "05"},
        {-5, "00", "-05"},
        {123, "00", "123"},
        {1.5, "0.000", "1.500"},
        {11.8, "0.00", "11.80"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567, "0,", "1235"},
        {0.256, "0%", "26%"},
        {0.5, "0.0 'kg'", "0.5 kg"},
        {7, "\\#0", "#7"},
        {12345, "0.00E+0", "1.23E+4"},
        {0.00012, "0.0e-00", "1.2e-04"},
        // Sections: positive; negative; zero (and what rounds to zero).
        {0.5, "+#.##;-#.##;0", "+.5"},
        {1.5, "+#.##;-#.##;0", "+1.5"},
        {-2.5, "+#.##;-#.##;0", "-2.5"},
        {0, "+#.##;-#.##;0", "0"},
        {0.001, "+#.##;-#.##;0", "0"},
        {-0.001, "+#.##;-#.##;0", "0"},
        {-3, "0;(0)", "(3)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected)
            << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, StandardFormats) {
    const Case cases[] = {
        {3.98, "F", "3.98"},
        {11.8, "F", "11.80"},
        {2.5, "F0", "3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},  // exact binary value lies below the half
        {-0.001, "F2", "0.00"},
        {1234567.891, "N", "1,234,567.89"},
        {999.5, "N0", "1,000"},
        {0.5, "P", "50.00 %"},
        {0.256, "P0", "26 %"},
        {1234.5, "E", "1.234500E+003"},
        {-0.00012, "e2", "-1.20e-004"},
        {4.99, "G", "4.99"},
        {5, "G", "5"},
        {0.1, "", "0.1"},
        {1e15, "G", "1E+15"},
        {123456789012345.0, "G", "123456789012345"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {1234.5678, "G5", "1234.6"},
        {1234.5678, "G3", "1.23E+03"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected)
            << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, IntegersKeepEveryDigit) {
    EXPECT_EQ(NumberFormat::Format(5, "D2"), "05");
    EXPECT_EQ(NumberFormat::Format(-5, "D2"), "-05");
    EXPECT_EQ(NumberFormat::Format(25, "D2"), "25");
    EXPECT_EQ(NumberFormat::Format(100, "D"), "100");
    EXPECT_EQ(NumberFormat::Format(0, "D3"), "000");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::int64_t>::min(), "D"),
              "-9223372036854775808");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::uint64_t>::max(), "N0"),
              "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::Format(123456789012345678LL, "0"), "123456789012345678");
    EXPECT_EQ(NumberFormat::Format(7, "F2"), "7.00");
    EXPECT_EQ(NumberFormat::Format(1234, ""), "1234");
    EXPECT_EQ(NumberFormat::FormatIntegerText("-123456789012345678901234567890", "N0"),
              "-123,456,789,012,345,678,901,234,567,890");
    EXPECT_EQ(NumberFormat::FormatIntegerText("000", "0.##"), "0");
    EXPECT_THROW(NumberFormat::FormatIntegerText("12a", ""), FormatError);
}

TEST(NumberFormat, FloatsUseTheirOwnPrecision) {
    EXPECT_EQ(NumberFormat::Format(0.1f, ""), "0.1");
    EXPECT_EQ(NumberFormat::Format(0.1f, "0.##########"), "0.1");
    // The same number as a double shows the float's binary error.
    EXPECT_EQ(NumberFormat::Format(static_cast<double>(0.1f), "0.##########"), "0.1000000015");
    EXPECT_EQ(NumberFormat::Format(1234567.0f, ""), "1234567");
    EXPECT_EQ(NumberFormat::Format(16777216.0f, ""), "1.6777216E+07");
    EXPECT_EQ(NumberFormat::Format(1e-6f, ""), "1E-06");
}

TEST(NumberFormat, NonFiniteValuesUseTheirSymbolsUnderEveryFormat) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"", "0.##", "F2", "+#.##;-#.##;0", "P"}) {
        EXPECT_EQ(NumberFormat::Format(nan, format), "NaN") << format;
        EXPECT_EQ(NumberFormat::Format(inf, format), "Infinity") << format;
        EXPECT_EQ(NumberFormat::Format(-inf, format), "-Infinity") << format;
        EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::infinity(), format), "Infinity");
    }
}

TEST(NumberFormat, CultureSymbols) {
    NumberCulture culture;
    culture.DecimalSeparator = ",";
    culture.GroupSeparator = ".";
    EXPECT_EQ(NumberFormat::Format(11.8, "F", culture), "11,80");
    EXPECT_EQ(NumberFormat::Format(1234567.5, "#,##0.0", culture), "1.234.567,5");
}

TEST(NumberFormat, BadStandardFormatsThrow) {
    EXPECT_THROW(NumberFormat::Format(1.5, "D2"), FormatError);
    EXPECT_THROW(NumberFormat::Format(1.5, "Q"), FormatError);
    EXPECT_THROW(NumberFormat::Format(1, "K2"), FormatError);
    // Two letters are a custom pattern of literals, as is anything not letter-and-digits.
    EXPECT_EQ(NumberFormat::Format(1, "kg"), "kg");
}
