#include "platform/skeleton/AnimationData.h"

#include <algorithm>

namespace Platform {

namespace {

float Ease(KeyCurve curve, float t) {
    switch (curve) {
        case KeyCurve::Stepped:
            return 0.0f;
        case KeyCurve::Smooth:
            return t * t * (3.0f - 2.0f * t);
        case KeyCurve::Linear:
            break;
    }
    return t;
}

// The key at or before time and the eased fraction towards the next; keys is not empty.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) return {0, 0.0f};
    const auto index = static_cast<std::size_t>(after - keys.begin()) - 1;
    if (after == keys.end()) return {index, 0.0f};
    const float span = after->time - keys[index].time;
    const float t = span > 0.0f ? (time - keys[index].time) / span : 1.0f;
    if constexpr (requires { keys[index].curve; }) {
        return {index, Ease(keys[index].curve, std::clamp(t, 0.0f, 1.0f))};
    } else {
        return {index, 0.0f};
    }
}

}  // namespace

float AnimationData::Sample(const std::vector<FloatKey>& keys, float time, float fallback) {
    if (keys.empty()) return fallback;
    const auto [index, t] = Locate(keys, time);
    const float from = keys[index].value;
    if (t <= 0.0f) return from;
    return from + (keys[index + 1].value - from) * t;
}

Vector2 AnimationData::Sample(const std::vector<Vector2Key>& keys, float time, Vector2 fallback) {
    if (keys.empty()) return fallback;
    const auto [index, t] = Locate(keys, time);
    const Vector2 from = keys[index].value;
    if (t <= 0.0f) return from;
    return from + (keys[index + 1].value - from) * t;
}

ColorF AnimationData::Sample(const std::vector<ColorKey>& keys, float time, ColorF fallback) {
    if (keys.empty()) return fallback;
    const auto [index, t] = Locate(keys, time);
    const ColorF from = keys[index].value;
    if (t <= 0.0f) return from;
    const ColorF to = keys[index + 1].value;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

int AnimationData::Sample(const std::vector<AttachmentKey>& keys, float time, int fallback) {
    if (keys.empty()) return fallback;
    return keys[Locate(keys, time).first].attachment;
}

}  // namespace Platform
