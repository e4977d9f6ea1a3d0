#pragma once
// A colour with float channels of 0..1 and alpha, as design data writes colours and as tints
// and fades compute them. Written to JSON as [r, g, b, a]; read from [r, g, b], [r, g, b, a],
// {"r", "g", "b", "a"} or "#RRGGBB" / "#RRGGBBAA".

#include "platform/json/JsonValue.h"
#include "platform/render/Color.h"

namespace Platform {

struct ColorF {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr ColorF() = default;
    constexpr ColorF(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr ColorF White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr ColorF Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr ColorF Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel-wise product, as a tint multiplies a sprite.
    constexpr ColorF operator*(ColorF other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }

    // All four channels from a to b; t is clamped to 0..1.
    static constexpr ColorF Lerp(ColorF a, ColorF b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }

    Color ToColor() const { return Color::FromFloats(r, g, b, a); }

    constexpr bool operator==(const ColorF&) const = default;

    void WriteJson(JsonValue& out) const;
    void ReadJson(const JsonValue& in);
};

}  // namespace Platform
