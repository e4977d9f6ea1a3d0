#pragma once
// What a display reports of itself: its size in pixels and its refresh rate.

#include <cstdint>

namespace Platform {

// A refresh rate as a fraction, as displays report it (59.94 Hz is 60000/1001).
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    double Value() const { return denominator == 0 ? 0.0 : double(numerator) / denominator; }
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    RefreshRate refreshRate;
};

}  // namespace Platform
