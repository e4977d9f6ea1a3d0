#pragma once
// The engine's tolerant float comparison: equal when the difference is below a millionth of
// the larger magnitude, or below a few of the smallest positive floats for values at zero.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace Platform
