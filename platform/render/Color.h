#pragma once
// An 8-bit RGBA colour, the one colour form every drawing back end takes.

#include <cstdint>
#include <string>

namespace Platform {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Channels in 0..1, as design data writes them; out-of-range values are clamped.
    static Color FromFloats(float r, float g, float b, float a = 1.0f);

    // "#RRGGBBAA", for logs and test messages.
    std::string ToHex() const;

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Platform
