#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "common/format/DecimalDigits.h"

using namespace ZazeZode::Common;

namespace {

// The digits and scale printf gives at a fixed precision, for comparison.
DecimalDigits Printed(double value, int significant) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    DecimalDigits number;
    number.Negative = std::signbit(value);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') number.Digits += text[i];
    }
    number.Scale = std::stoi(text.substr(e + 1)) + 1;
    while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
    if (number.Digits.empty()) number.Scale = 0;
    return number;
}

}  // namespace

TEST(DecimalDigits, SignificantDigitsMatchAFixedPrecisionEverywhere) {
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // Wide enough to reach the subnormal ranges of both types.
    std::uniform_int_distribution<int> exponent(-320, 300);
    std::uniform_int_distribution<int> decimals(0, 6);
    for (int i = 0; i < 20000; ++i) {
        // Both long binary fractions and short decimal ones, which take the shortest path.
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 2 == 0) {
            const double scale = std::pow(10.0, decimals(random));
            value = std::round(mantissa(random) * 1000 * scale) / scale;
        }
        if (i % 3 == 0) value = -value;
        const DecimalDigits fast = DecimalDigits::Significant(value, 15);
        const DecimalDigits fixed = Printed(value, 15);
        ASSERT_EQ(fast.Digits, fixed.Digits) << value;
        ASSERT_EQ(fast.Scale, fixed.Scale) << value;
        ASSERT_EQ(fast.Negative, fixed.Negative) << value;

        const auto single = static_cast<float>(value);
        if (std::isfinite(single) && single != 0) {
            const DecimalDigits fastFloat = DecimalDigits::Significant(single, 7);
            const DecimalDigits fixedFloat = Printed(static_cast<double>(single), 7);
            ASSERT_EQ(fastFloat.Digits, fixedFloat.Digits) << single;
            ASSERT_EQ(fastFloat.Scale, fixedFloat.Scale) << single;
        }
    }
}

TEST(DecimalDigits, RoundingCarriesAndVanishes) {
    DecimalDigits number = DecimalDigits::Integer(std::int64_t{9995});
    number.RoundTo(3);
    EXPECT_EQ(number.Digits, "1");
    EXPECT_EQ(number.Scale, 5);  // 10000

    number = DecimalDigits::Significant(0.05, 15);
    number.RoundTo(0);  // one decimal of 0.05
    EXPECT_EQ(number.Digits, "1");
    EXPECT_EQ(number.Scale, 0);  // 0.1

    number = DecimalDigits::Significant(0.004, 15);
    number.RoundTo(number.Scale + 2);
    EXPECT_TRUE(number.IsZero());
    EXPECT_EQ(number.Scale, 0);

    EXPECT_TRUE(DecimalDigits::Significant(0.0, 15).IsZero());
    EXPECT_TRUE(DecimalDigits::Significant(-0.0, 15).Negative);
    EXPECT_FALSE(DecimalDigits::IntegerText("12.5").has_value());
    EXPECT_FALSE(DecimalDigits::IntegerText("-").has_value());
}
