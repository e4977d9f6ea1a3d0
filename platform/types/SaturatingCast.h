#pragma once
// A floating value as an integer type, clamped to the type's range instead of the undefined
// behaviour of a plain cast: huge time steps (a large time scale) turn into the largest
// count, not into garbage. NaN becomes 0; the fraction is cut off toward zero.

#include <cmath>
#include <concepts>
#include <limits>

namespace Platform {

template <std::integral To>
To SaturatingCast(double value) {
    if (std::isnan(value)) return 0;
    // The largest value of a 64-bit type is not a double; its successor is, exactly.
    constexpr double above = 2.0 * static_cast<double>(std::numeric_limits<To>::max() / 2 + 1);
    if (value >= above) return std::numeric_limits<To>::max();
    if (value <= static_cast<double>(std::numeric_limits<To>::min())) {
        return std::numeric_limits<To>::min();
    }
    return static_cast<To>(value);
}

}  // namespace Platform
