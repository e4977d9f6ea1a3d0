#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tarnwell::Game::Data::Battle {

// A stat number cut toward zero to a whole 32-bit number, kept as a float. Numbers past the
// 32-bit range stop at its ends; a number that is not one gives 0.
inline float TruncatedStat(float value) {
    if (std::isnan(value)) return 0.0f;
    const double whole = std::trunc(static_cast<double>(value));
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<float>(static_cast<std::int32_t>(whole < low    ? low
                                                        : whole > high ? high
                                                                       : whole));
}

}  // namespace Tarnwell::Game::Data::Battle
