#pragma once
// A colour that varies over a time of 0..1: colour keys and alpha keys, each blended
// linearly between its neighbours and held past the first and the last key. Without colour
// keys the colour is white, without alpha keys the alpha is 1.

#include <vector>

#include "platform/engine/ColorF.h"

namespace Platform {

struct ColorGradient {
    struct ColorKey {
        float time = 0.0f;
        ColorF color;
    };
    struct AlphaKey {
        float time = 0.0f;
        float alpha = 1.0f;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    // Two keys from `from` at 0 to `to` at 1, alpha included.
    static ColorGradient Between(ColorF from, ColorF to);

    // time is clamped to 0..1; keys may come in any order.
    ColorF Evaluate(float time) const;
};

}  // namespace Platform
