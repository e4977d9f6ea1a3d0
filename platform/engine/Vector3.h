#pragma once
// A 3D vector of floats: positions and scales of transforms (z orders world sprites and is
// carried through unchanged by the 2D maths). Written to JSON as [x, y, z]; read from
// [x, y], [x, y, z] or {"x", "y", "z"}.

#include <cmath>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonValue.h"

namespace Platform {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f)
        : x(xValue), y(yValue), z(zValue) {}
    constexpr explicit Vector3(Vector2 xy, float zValue = 0.0f) : x(xy.x), y(xy.y), z(zValue) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr Vector3 operator-(Vector3 other) const {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const {
        return {x / divisor, y / divisor, z / divisor};
    }
    Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    Vector3& operator-=(Vector3 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    constexpr bool operator==(const Vector3&) const = default;

    void WriteJson(JsonValue& out) const;
    void ReadJson(const JsonValue& in);
};

}  // namespace Platform
