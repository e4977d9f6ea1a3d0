#include "platform/engine/ColorGradient.h"

#include <algorithm>

namespace Platform {

namespace {

// The keys' value at time, linear between the two keys around it.
template <class Key, class Value, class Get, class Blend>
Value Sample(std::vector<Key> keys, float time, Value none, Get get, Blend blend) {
    if (keys.empty()) return none;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return blend(get(keys[i - 1]), get(keys[i]), t);
    }
    return get(keys.back());
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ColorGradient ColorGradient::Between(ColorF from, ColorF to) {
    ColorGradient gradient;
    gradient.colorKeys = {{0.0f, from}, {1.0f, to}};
    gradient.alphaKeys = {{0.0f, from.a}, {1.0f, to.a}};
    return gradient;
}

ColorF ColorGradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    ColorF color = Sample(
        colorKeys, time, ColorF::White(), [](const ColorKey& key) { return key.color; },
        [](ColorF a, ColorF b, float t) { return ColorF::Lerp(a, b, t); });
    color.a = Sample(
        alphaKeys, time, 1.0f, [](const AlphaKey& key) { return key.alpha; }, Lerp);
    return color;
}

}  // namespace Platform
