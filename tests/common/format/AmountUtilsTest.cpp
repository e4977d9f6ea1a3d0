#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/format/AmountUtils.h"

using namespace ZazeZode::Common;

namespace {

// The configured list is process-wide; each test that sets one puts the built-in text back.
class AmountUtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        AmountUtils::SetupMultipliersFromString(AmountUtils::BaseMultipliers);
    }
};

}  // namespace

TEST_F(AmountUtilsTest, DefaultFormatWithSuffixes) {
    struct Case {
        double amount;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {12.345, "12.35"},
        {999, "999"},
        {999.999, "1000"},  // rounding comes after the threshold test
        {1000, "1k"},
        {1500, "1.5k"},
        {1234567, "1.23M"},
        {-2500, "-2.5k"},
        {999999.999, "1000k"},
        {1e80, "100000000YYY"},  // capped at the last suffix, 10^72
        {-0.0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountUtils::ToPrettyString(c.amount), c.expected) << c.amount;
    }
    EXPECT_EQ(AmountUtils::ToPrettyString(1500), "1.5k");
    EXPECT_EQ(AmountUtils::ToPrettyString(1500.0f), "1.5k");
    EXPECT_EQ(AmountUtils::ToPrettyString(static_cast<std::int64_t>(-1234567)), "-1.23M");
    EXPECT_EQ(AmountUtils::ToPrettyString(0.1f), "0.1");
}

TEST_F(AmountUtilsTest, TruncateDropsFractionsBelowOneThousandOnly) {
    EXPECT_EQ(AmountUtils::ToPrettyString(12.345, true), "12");
    EXPECT_EQ(AmountUtils::ToPrettyString(-12.9, true), "-12");
    EXPECT_EQ(AmountUtils::ToPrettyString(1999.9, true), "2k");
    EXPECT_EQ(AmountUtils::ToPrettyString(1234.5, true), "1.23k");
}

TEST_F(AmountUtilsTest, SignedAndCustomFormats) {
    const std::string_view withSign = AmountUtils::DefaultFormatWithSign;
    EXPECT_EQ(AmountUtils::ToPrettyString(0, false, withSign), "0");
    EXPECT_EQ(AmountUtils::ToPrettyString(0.5, false, withSign), "+.5");
    EXPECT_EQ(AmountUtils::ToPrettyString(0.001, false, withSign), "0");
    EXPECT_EQ(AmountUtils::ToPrettyString(1500, false, withSign), "+1.5k");
    EXPECT_EQ(AmountUtils::ToPrettyString(-2500, false, withSign), "-2.5k");
    EXPECT_EQ(AmountUtils::ToPrettyString(1250, false, "{0:0.#}{1}"), "1.3k");
    EXPECT_EQ(AmountUtils::ToPrettyString(12.25, false, "{0:0.#}{1}"), "12.3");
    EXPECT_EQ(AmountUtils::ToPrettyString(1500, false, "{1}:{0}"), "k:1.5");
    EXPECT_EQ(AmountUtils::FormatAmount(2.5, "M", AmountUtils::DefaultFormat), "2.5M");
}

TEST_F(AmountUtilsTest, ConfiguredMultipliers) {
    EXPECT_EQ(AmountUtils::GetMultipliers(false).size(), 25u);
    EXPECT_EQ(AmountUtils::GetMultipliers(false).at(24), "YYY");

    AmountUtils::SetupMultipliersFromString("|K|Mil");
    EXPECT_EQ(AmountUtils::ToPrettyString(1500), "1.5K");
    EXPECT_EQ(AmountUtils::ToPrettyString(2.5e9), "2500Mil");  // capped at the last entry
    EXPECT_EQ(AmountUtils::ToPrettyString(2.5e9, false, std::nullopt, true), "2.5G");

    AmountUtils::SetupMultipliersFromString("");  // leaves the list as it was
    EXPECT_EQ(AmountUtils::ToPrettyString(1500), "1.5K");

    // A single entry: unscaled from 1000 up, with that entry as suffix.
    AmountUtils::SetupMultipliersFromString("pts");
    EXPECT_EQ(AmountUtils::ToPrettyString(123456), "123456pts");
    EXPECT_EQ(AmountUtils::ToPrettyString(999), "999");
}

TEST_F(AmountUtilsTest, NonFiniteAmountsAreWrittenUnscaled) {
    EXPECT_EQ(AmountUtils::ToPrettyString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(AmountUtils::ToPrettyString(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(AmountUtils::ToPrettyString(-std::numeric_limits<float>::infinity()), "-Infinity");
}
