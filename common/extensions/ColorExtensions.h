#pragma once
// Colours as rich-text markup writes them. Works on any colour with r, g, b channels of
// 0..1 (the engine's colour type among them).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace ZazeZode::Common {

template <class C>
concept ColorLike = requires(const C& color) {
    static_cast<float>(color.r);
    static_cast<float>(color.g);
    static_cast<float>(color.b);
};

class ColorExtensions {
public:
    // "#RRGGBB" in upper-case hexadecimal; alpha is not written.
    template <ColorLike C>
    static std::string ToHex(const C& color) {
        return ToHex(static_cast<float>(color.r), static_cast<float>(color.g),
                     static_cast<float>(color.b));
    }

    static std::string ToHex(float r, float g, float b) {
        std::string text = "#";
        for (float channel : {r, g, b}) {
            const std::uint32_t byte = ToByte(channel);
            text += Digits[byte >> 4];
            text += Digits[byte & 0xF];
        }
        return text;
    }

private:
    static constexpr const char* Digits = "0123456789ABCDEF";

    // Out-of-range channels (HDR colours, NaN) are clamped so the text stays six digits.
    static std::uint32_t ToByte(float channel) {
        if (!(channel > 0.0f)) return 0;
        return static_cast<std::uint32_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
    }
};

}  // namespace ZazeZode::Common
