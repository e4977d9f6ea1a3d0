#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "common/masked/PBigInteger.h"
#include "common/masked/PDouble.h"
#include "common/masked/PFloat.h"
#include "common/masked/PInt.h"
#include "common/masked/PLong.h"

using namespace ZazeZode::Common;

// What mixes with what, and the kind of each result, follow the conversion tables.
static_assert(std::is_same_v<decltype(PInt(1) + 2), PInt>);
static_assert(std::is_same_v<decltype(2 + PInt(1)), PInt>);
static_assert(std::is_same_v<decltype(PInt(1) + std::int64_t{2}), std::int64_t>);
static_assert(std::is_same_v<decltype(PLong(1) + PInt(2)), PLong>);
static_assert(std::is_same_v<decltype(PLong(1) + 2.5), double>);
static_assert(std::is_same_v<decltype(PFloat(1) * 2.0), double>);
static_assert(std::is_same_v<decltype(PFloat(1) * PInt(2)), PFloat>);
static_assert(std::is_same_v<decltype(PDouble(1) + PFloat(2)), PDouble>);
static_assert(std::is_same_v<decltype(PDouble(1) + 2.0f), PDouble>);
static_assert(std::is_same_v<decltype(PBigInteger(1) + PInt(2)), PBigInteger>);
static_assert(std::is_convertible_v<PInt, std::int64_t>);
static_assert(std::is_convertible_v<PLong, double>);
static_assert(!std::is_convertible_v<PLong, std::int32_t>);
static_assert(!std::is_convertible_v<double, PFloat>);
static_assert(std::is_constructible_v<PFloat, double>);
static_assert(!std::is_convertible_v<PDouble, float>);
static_assert(!std::is_convertible_v<PLong, PInt>);
static_assert(std::is_convertible_v<PInt, PBigInteger>);
static_assert(!std::is_convertible_v<PDouble, PBigInteger>);

TEST(MaskedArithmetic, IntegerDivisionByZeroAndMinusOne) {
    EXPECT_EQ(PInt(7) / PInt(0), 0);
    EXPECT_EQ(PInt(7) / PInt(-1), -7);
    EXPECT_EQ(PInt(-7) / PInt(2), -3);  // toward zero
    EXPECT_EQ(PLong(7) / 0, 0);
    EXPECT_EQ(PLong(7) / PLong(-1), -7);
    // The negation of the minimum wraps to itself instead of overflowing.
    constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t longMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(PInt(intMin) / PInt(-1), intMin);
    EXPECT_EQ(PLong(longMin) / PLong(-1), longMin);
    EXPECT_EQ((-PLong(longMin)).Value(), longMin);
    // Plain results follow the same rule.
    EXPECT_EQ(PInt(7) / std::int64_t{0}, 0);
}

TEST(MaskedArithmetic, IntegersWrapAsTwosComplement) {
    constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(PInt(intMax) + PInt(1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PInt(intMax) * 2, -2);
    PLong counter = std::numeric_limits<std::int64_t>::max();
    ++counter;
    EXPECT_EQ(counter, std::numeric_limits<std::int64_t>::min());
}

TEST(MaskedArithmetic, FloatingKindsFollowIeee) {
    EXPECT_TRUE(std::isinf((PFloat(1.0f) / PFloat(0.0f)).Value()));
    EXPECT_TRUE(std::isnan((PFloat(0.0f) / PFloat(0.0f)).Value()));
    EXPECT_TRUE(std::isinf((PDouble(-1.0) / 0.0).Value()));
    EXPECT_TRUE((PDouble(-1.0) / 0.0).IsNegative());
    const PDouble nan = PDouble(0.0) / 0.0;
    EXPECT_TRUE(std::isnan(nan.Value()));
    EXPECT_FALSE(nan.IsNegative());
    EXPECT_FALSE(nan < PDouble(1.0));
    EXPECT_FALSE(nan > PDouble(1.0));
    EXPECT_EQ(nan.CompareTo(1.0), -1);  // not-a-number sorts first and equals itself
    EXPECT_EQ(nan.CompareTo(nan), 0);
    EXPECT_EQ(PDouble(1.0).CompareTo(nan), 1);
    EXPECT_FALSE(PFloat(-0.0f).IsNegative());
}

TEST(MaskedArithmetic, BigIntegersAreExactAndThrowOnZeroDivisor) {
    const PBigInteger big(mpz_class("123456789012345678901234567890"));
    EXPECT_EQ((big * big).ToValueString(),
              "15241578753238836750495351562536198787501905199875019052100");
    EXPECT_EQ((PBigInteger(-7) / PBigInteger(2)).ToValueString(), "-3");
    EXPECT_THROW(big / PBigInteger(0), std::domain_error);
    EXPECT_TRUE((PBigInteger(0) - big).IsNegative());
    EXPECT_TRUE(big > PBigInteger(std::numeric_limits<std::int64_t>::max()));
}

TEST(MaskedArithmetic, FloatToleranceOfEqualityAndEquals) {
    EXPECT_TRUE(PFloat(1.0f) == PFloat(1.005f));
    EXPECT_FALSE(PFloat(1.0f) != PFloat(1.005f));
    EXPECT_FALSE(PFloat(1.0f).Equals(PFloat(1.005f)));
    EXPECT_TRUE(PFloat(1.0f).Equals(PFloat(1.0005f)));
    EXPECT_TRUE(PFloat(1.0f) != PFloat(1.02f));
    EXPECT_TRUE(PFloat(1.0f) == 1.005f);
    EXPECT_TRUE(1.005f != PFloat(1.1f));

    // Exactly the tolerance apart: neither equal nor unequal.
    const PFloat zero(0.0f);
    const PFloat tolerance(PFloat::EqualityTolerance);
    EXPECT_FALSE(zero == tolerance);
    EXPECT_FALSE(zero != tolerance);

    EXPECT_TRUE(PDouble(1.0) == PDouble(1.000009));
    EXPECT_FALSE(PDouble(1.0) == PDouble(1.00002));
    EXPECT_TRUE(PDouble(1.0).Equals(PDouble(1.0009)));
    EXPECT_FALSE(PDouble(1.0).Equals(PDouble(1.0011)));
    EXPECT_EQ(PDouble::EqualsTolerance, 0.0010000000474974513);

    // Equals is false for another kind, whatever the value.
    EXPECT_FALSE(PInt(5).Equals(PLong(5)));
    EXPECT_TRUE(PInt(5).Equals(PInt(5)));
}

TEST(MaskedArithmetic, OperatorsAndConversions) {
    PInt a = 5;
    a += 3;
    a -= PInt(1);
    a *= 2;
    a /= 7;
    EXPECT_EQ(a, 2);
    EXPECT_EQ(a++, 2);
    EXPECT_EQ(--a, 2);
    EXPECT_EQ(-a, -2);
    EXPECT_EQ(+a, 2);
    EXPECT_TRUE(a < 3);
    EXPECT_TRUE(3 > a);
    EXPECT_TRUE(a <= std::int64_t{2});
    EXPECT_TRUE(a >= PInt(2));
    EXPECT_EQ(a.CompareTo(PInt(9)), -1);
    EXPECT_EQ(a.CompareTo(2), 0);

    const std::int64_t wide = PInt(-4);
    EXPECT_EQ(wide, -4);
    EXPECT_EQ(static_cast<std::int32_t>(PLong(0x1'0000'0005LL)), 5);  // the low 32 bits
    EXPECT_EQ(PInt(std::int64_t{0x1'0000'0005LL}), 5);
    EXPECT_EQ(PInt(-2.9), -2);
    EXPECT_EQ(PInt(1e20), std::numeric_limits<std::int32_t>::max());  // saturates
    EXPECT_EQ(PInt(std::nan("")), 0);
    EXPECT_EQ(PLong(PDouble(-1e30)), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(static_cast<std::int64_t>(PFloat(3.99f)), 3);
    EXPECT_EQ(static_cast<float>(PDouble(1e300)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PFloat(PLong(3)).Value(), 3.0f);
    EXPECT_EQ(PBigInteger(PDouble(-2.5)).ToValueString(), "-2");
    EXPECT_EQ(mpz_class(PBigInteger(PInt(9))), 9);
}

TEST(MaskedArithmetic, EveryResultHasAFreshKey) {
    const PLong a = 40;
    const PLong sum = a + 0;
    EXPECT_EQ(sum, a);
    EXPECT_NE(sum.Key(), a.Key());
    PLong copy = a;
    ++copy;
    --copy;
    EXPECT_NE(copy.Key(), a.Key());
    EXPECT_EQ(copy, a);
}

TEST(ProtectedVariable, AddAndSpendThroughTheInterface) {
    const PDouble wallet = 10.5;
    const IProtectedVariable& amount = wallet;
    const std::unique_ptr<IProtectedVariable> more = amount.AddValue(PDouble(2.0));
    const std::unique_ptr<IProtectedVariable> less = amount.SpendValue(PDouble(11.0));
    EXPECT_EQ(more->ToValueString(), "12.5");
    EXPECT_TRUE(less->IsNegative());
    EXPECT_EQ(less->ToValueString("0.00"), "-0.50");
    EXPECT_THROW(amount.AddValue(PFloat(1.0f)), std::invalid_argument);
    EXPECT_THROW(PBigInteger(1).SpendValue(PLong(1)), std::invalid_argument);

    EXPECT_EQ(PInt(-12345).ToValueString("N0"), "-12,345");
    EXPECT_EQ(PLong(5).ToValueString("D3"), "005");
    EXPECT_EQ(PFloat(0.1f).ToValueString(), "0.1");
    EXPECT_EQ(PFloat(2.5f).ToValueString("0.00"), "2.50");
    EXPECT_EQ(PBigInteger(mpz_class("-98765432109876543210")).ToValueString("#,##0"),
              "-98,765,432,109,876,543,210");
}
