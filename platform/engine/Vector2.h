#pragma once
// A 2D vector of floats: canvas units, anchors, pivots, sizes. Written to JSON as [x, y]; read
// from [x, y] or {"x": .., "y": ..}.

#include <cmath>

#include "platform/json/JsonValue.h"

namespace Platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Half() { return {0.5f, 0.5f}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Per axis, as anchors scale a parent's size.
    constexpr Vector2 Scaled(Vector2 other) const { return {x * other.x, y * other.y}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, Vector2 t) {
        return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
    }

    constexpr bool operator==(const Vector2&) const = default;

    void WriteJson(JsonValue& out) const;
    // Throws JsonError on another shape.
    void ReadJson(const JsonValue& in);
};

}  // namespace Platform
