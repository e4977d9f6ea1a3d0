/*
 * Checks that converting a double to an integer type drops the fraction towards zero, stops at the
 * target type's limits when the value lies beyond them, and turns NaN into 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/types/SaturatingCast.h"

namespace {

using Platform::SaturatingCast;

TEST(SaturatingCastTest, ValuesOutsideTheRangeStopAtItsEnds) {
    using Limits = std::numeric_limits<std::int64_t>;
    const std::pair<double, std::int64_t> cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {1e300, Limits::max()},
        {-1e300, Limits::min()},
        {std::ldexp(1.0, 63), Limits::max()},  // the first double above the largest value
        {-std::ldexp(1.0, 63), Limits::min()},
        {std::ldexp(1.0, 62), std::int64_t{1} << 62},
        {std::numeric_limits<double>::infinity(), Limits::max()},
        {std::nan(""), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(SaturatingCast<std::int64_t>(value), expected) << value;
    }
    EXPECT_EQ(SaturatingCast<int>(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingCast<int>(-3e9), std::numeric_limits<int>::min());
    // A negative value stops at 0, the lowest unsigned value, and does not wrap round to a large
    // number.
    EXPECT_EQ(SaturatingCast<std::uint32_t>(-1.0), 0u);
}

}  // namespace
