#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "common/masked/PBigInteger.h"
#include "common/masked/PDouble.h"
#include "common/masked/PFloat.h"
#include "common/masked/PInt.h"
#include "common/masked/PLong.h"

using namespace ZazeZode::Common;

TEST(MaskedText, ToStringIsHashStoredAndKey) {
    const PLong five = PLong::FromStored(-1000007, 1000003);
    EXPECT_EQ(five.Value(), 5);
    EXPECT_EQ(five.ToString(), "5|-1000007|1000003");
    EXPECT_EQ(five.ToString(), five.ToString());
    // a + 0 has the same value under a new key, so another text.
    EXPECT_NE((five + 0).ToString(), five.ToString());
    EXPECT_EQ((five + 0).Value(), five.Value());

    // A 64-bit hash folds the halves: 2^32 + 1 gives 1 ^ 1 = 0.
    EXPECT_EQ(PLong(0x1'0000'0001LL).GetHashCode(), 0);
    // The float kinds write the stored cell as its integer view.
    const PFloat half = PFloat::FromStored(~(0x3F000000 ^ 1000003), 1000003);
    EXPECT_EQ(half.Value(), 0.5f);
    EXPECT_EQ(half.ToString(), std::to_string(0x3F000000) + "|" +
                                   std::to_string(~(0x3F000000 ^ 1000003)) + "|1000003");
}

TEST(MaskedText, EveryKindReadsBackItsOwnText) {
    EXPECT_EQ(PInt::Parse(PInt(-42).ToString()), -42);
    EXPECT_EQ(PLong::Parse(PLong(1LL << 40).ToString()), 1LL << 40);
    EXPECT_EQ(PFloat::Parse(PFloat(-2.75f).ToString()).Value(), -2.75f);
    EXPECT_EQ(PDouble::Parse(PDouble(1e-300).ToString()).Value(), 1e-300);
    EXPECT_TRUE(std::isnan(PDouble::Parse(PDouble(std::nan("")).ToString()).Value()));
    const PBigInteger big(mpz_class("-340282366920938463463374607431768211456"));
    EXPECT_EQ(PBigInteger::Parse(big.ToString()).ToValueString(), big.ToValueString());

    // The result is masked afresh.
    const PLong original = 77;
    EXPECT_NE(PLong::Parse(original.ToString()).Key(), original.Key());
}

TEST(MaskedText, ParseCases) {
    const std::string good = PLong(9).ToString();
    struct Case {
        std::string text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {good, 9},
        {"", 0},
        {"6|-1000007|1000003", 0},         // wrong hash
        {"5|-1000007|1000003|4", 0},       // four parts
        {"5|-1000007", 0},                 // two parts
        {" 5 | -1000007 | +1000003 ", 5},  // white space and signs, as numbers allow
        {"0|123|0", 0},                    // key 0: never masked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PLong::Parse(c.text).Value(), c.expected) << '"' << c.text << '"';
    }
    EXPECT_THROW(PLong::Parse("5|x|1000003"), std::invalid_argument);
    EXPECT_THROW(PLong::Parse("5||1000003"), std::invalid_argument);
    EXPECT_THROW(PInt::Parse("5|99999999999|1000003"), std::invalid_argument);  // beyond 32 bits
    EXPECT_THROW(PBigInteger::Parse("5|1e9|1000003"), std::invalid_argument);
}

TEST(MaskedText, TryParseCases) {
    struct Case {
        std::string text;
        bool parsed;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"5|-1000007|1000003", true, 5},
        {"5|-1000007|1000003|junk", true, 5},  // more parts: the first three count
        {"6|-1000007|1000003", true, 0},       // wrong hash: parsed, but 0
        {"5|-1000007", false, 0},
        {"", false, 0},
        {"5|x|1000003", false, 0},
        {"5|-1000007|+-3", false, 0},
    };
    for (const Case& c : cases) {
        PLong result = 123;
        EXPECT_EQ(PLong::TryParse(c.text, result), c.parsed) << '"' << c.text << '"';
        EXPECT_EQ(result.Value(), c.expected) << '"' << c.text << '"';
        EXPECT_NE(result.Key(), 0);
    }
}
