#pragma once
// The in-between values of the types a tween can drive, and what "relative" adds.

#include <cmath>
#include <concepts>

#include "platform/engine/ColorF.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/types/SaturatingCast.h"

namespace Platform {

inline float TweenLerp(float from, float to, double t) {
    return static_cast<float>(from + (to - from) * t);
}
inline double TweenLerp(double from, double to, double t) {
    return from + (to - from) * t;
}
// Whole numbers round to the nearest step, so the end value is reached exactly; far beyond
// the range (an overshooting ease on a wide one) they stop at the type's limits.
inline int TweenLerp(int from, int to, double t) {
    return SaturatingCast<int>(from + std::round((static_cast<double>(to) - from) * t));
}
inline Vector2 TweenLerp(Vector2 from, Vector2 to, double t) {
    return {TweenLerp(from.x, to.x, t), TweenLerp(from.y, to.y, t)};
}
inline Vector3 TweenLerp(Vector3 from, Vector3 to, double t) {
    return {TweenLerp(from.x, to.x, t), TweenLerp(from.y, to.y, t), TweenLerp(from.z, to.z, t)};
}
inline ColorF TweenLerp(ColorF from, ColorF to, double t) {
    return {TweenLerp(from.r, to.r, t), TweenLerp(from.g, to.g, t), TweenLerp(from.b, to.b, t),
            TweenLerp(from.a, to.a, t)};
}

inline ColorF TweenAdd(ColorF a, ColorF b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <class T>
T TweenAdd(T a, T b) {
    return a + b;
}

template <class T>
concept Tweenable = requires(T a, T b, double t) {
    { TweenLerp(a, b, t) } -> std::same_as<T>;
    { TweenAdd(a, b) } -> std::same_as<T>;
};

}  // namespace Platform
