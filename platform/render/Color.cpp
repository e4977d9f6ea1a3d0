#include "platform/render/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Platform {

namespace {

std::uint8_t ToByte(float value) {
    // NaN compares false everywhere, so it lands on 0 rather than in undefined territory.
    if (!(value > 0.0f)) {
        return 0;
    }
    // Rounds half away from zero as lround does, without its call: a positive float's
    // fraction is exact, so the comparison decides as lround would.
    const float scaled = std::min(value, 1.0f) * 255.0f;
    const auto whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1
                                                                                : whole);
}

}  // namespace

Color Color::FromFloats(float r, float g, float b, float a) {
    return Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        if (error != std::errc{} || end != begin + 2) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(value);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

}  // namespace Platform
