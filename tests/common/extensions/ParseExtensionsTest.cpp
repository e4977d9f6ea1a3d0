#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/extensions/ParseExtensions.h"

using namespace ZazeZode::Common;

namespace Fixture {
enum class Mode : std::int16_t { Second = 2, First = 5, Third = 3 };
constexpr auto EnumEntries(Mode) {
    return std::array{EnumEntry{Mode::First, "First"}, EnumEntry{Mode::Second, "Second"},
                      EnumEntry{Mode::Third, "Third"}};
}
}  // namespace Fixture
using Fixture::Mode;

TEST(ParseExtensions, Integers) {
    struct Case {
        std::string text;
        bool parses;
        std::int32_t value;
    };
    const std::vector<Case> cases = {
        {"42", true, 42},         {"  -17 ", true, -17},
        {"+8", true, 8},          {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"1.5", false, 0},
        {"", false, 0},           {"12ab", false, 0},
        {"- 3", false, 0},        {"1,000", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(ParseExtensions::TryIntParse(c.text, value), c.parses) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(ParseExtensions::IntParse(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseExtensions, FloatsTryTheCulturesInOrder) {
    struct Case {
        std::string text;
        bool parses;
        float value;
    };
    const std::vector<Case> cases = {
        {"1.5", true, 1.5f},
        {" -2.5e3 ", true, -2500.0f},
        {"+.25", true, 0.25f},
        {"5.", true, 5.0f},
        {"1E-2", true, 0.01f},
        {"1,000.5", true, 1000.5f},
        // Thousands separators of the current culture win over a French decimal comma.
        {"1,5", true, 15.0f},
        {",5", true, 0.5f},  // only "fr-FR" reads it
        {"1e", false, 0},
        {".", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
        {"1e999", false, 0},
        {"1.5f", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        float value = -1;
        EXPECT_EQ(ParseExtensions::TryFloatParse(c.text, value), c.parses) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(ParseExtensions::FloatParse(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseExtensions, TruthValues) {
    bool value = true;
    EXPECT_TRUE(ParseExtensions::TryBoolParse("TrUe", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(ParseExtensions::TryBoolParse(" false ", value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(ParseExtensions::TryBoolParse("1", value));
    EXPECT_FALSE(ParseExtensions::TryBoolParse("truex", value));
    EXPECT_TRUE(ParseExtensions::BoolParse("TRUE"));
    EXPECT_FALSE(ParseExtensions::BoolParse("yes"));
}

TEST(ParseExtensions, EnumerationsByNameOrNumberElseFirstDeclared) {
    EXPECT_EQ(ParseExtensions::EnumParse<Mode>("Third"), Mode::Third);
    EXPECT_EQ(ParseExtensions::EnumParse<Mode>("2"), Mode::Second);
    EXPECT_EQ(ParseExtensions::EnumParse<Mode>("-4"), static_cast<Mode>(-4));
    EXPECT_EQ(ParseExtensions::EnumParse<Mode>("third"), Mode::First);
    EXPECT_EQ(ParseExtensions::EnumParse<Mode>("70000"), Mode::First) << "out of the type's range";
    EXPECT_EQ(ParseExtensions::EnumParse<Mode>(""), Mode::First);
}

TEST(ParseExtensions, ValueParseByRequestedType) {
    EXPECT_EQ(ParseExtensions::ValueParse<std::string>(" as is "), " as is ");
    EXPECT_EQ(ParseExtensions::ValueParse<std::int32_t>("12"), 12);
    EXPECT_FLOAT_EQ(ParseExtensions::ValueParse<float>("0.5"), 0.5f);
    EXPECT_TRUE(ParseExtensions::ValueParse<bool>("true"));
    EXPECT_EQ(ParseExtensions::ValueParse<Mode>("Second"), Mode::Second);
    EXPECT_EQ(ParseExtensions::ValueParse<double>("0.5"), 0.0) << "other types get their default";
}
