#pragma once
// An 8-bit RGBA colour, the one colour form every drawing back end takes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Channels in 0..1, as design data writes them; out-of-range values are clamped.
    static Color FromFloats(float r, float g, float b, float a = 1.0f);

    // "#RRGGBB" or "#RRGGBBAA" (design data, rich text); empty for anything else.
    static std::optional<Color> ParseHex(std::string_view text);

    // "#RRGGBBAA", for logs and test messages.
    std::string ToHex() const;

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Platform
