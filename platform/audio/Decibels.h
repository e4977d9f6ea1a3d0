#pragma once

#include <cmath>

namespace Platform {

// At or below this a group is silent, as mixers treat their bottom end.
inline constexpr float kSilentDecibels = -80.0F;
inline constexpr float kMaxDecibels = 20.0F;

inline float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0F;  // NaN is silent too
    if (decibels > kMaxDecibels) decibels = kMaxDecibels;
    return std::pow(10.0F, decibels / 20.0F);
}

inline float GainToDecibels(float gain) {
    if (!(gain > 0.0F)) return kSilentDecibels;
    const float decibels = 20.0F * std::log10(gain);
    return decibels < kSilentDecibels ? kSilentDecibels : decibels;
}

}  // namespace Platform
