#include "platform/render/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

std::uint8_t ToByte(float value) {
    // NaN compares false everywhere, so it lands on 0 rather than in undefined territory.
    if (!(value > 0.0f)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * 255.0f));
}

}  // namespace

Color Color::FromFloats(float r, float g, float b, float a) {
    return Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

}  // namespace Platform
