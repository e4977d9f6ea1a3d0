#pragma once
// The curves the battle alerts move along, evaluated from the time an alert has run, so an
// alert animates without making anything per frame: eased steps, pulses, shakes and punches.

#include <cmath>
#include <cstdint>

#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

namespace Tarnwell::Game::Battle::AlertMotion {

// 0..1 of a step of `duration` seconds at `elapsed`, eased; 1 for a step without duration.
inline float Step(float elapsed, float duration, Platform::Ease ease = Platform::Ease::OutQuad) {
    if (!(duration > 0.0f)) return 1.0f;
    return static_cast<float>(Platform::EaseValue(ease, elapsed / duration));
}

// A shake fading out over its duration: vibrato turns a second around points spread evenly
// (randomness in degrees around the opposite direction), strength at the start.
inline Platform::Vector3 Shake(float elapsed, float duration, Platform::Vector3 strength,
                               int vibrato, float randomness, std::uint32_t seed) {
    if (!(duration > 0.0f) || elapsed >= duration) return Platform::Vector3::Zero();
    const float t = elapsed / duration;
    const int steps = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
    const int index = static_cast<int>(t * static_cast<float>(steps));
    // A fixed spread of directions: each step turns half a turn, give or take randomness.
    const std::uint32_t hash = (static_cast<std::uint32_t>(index) + 1U) * 2654435761U ^ seed;
    const float jitter = (static_cast<float>(hash % 1000U) / 1000.0f - 0.5f) * randomness;
    const float angle = (180.0f * static_cast<float>(index) + jitter) * 3.14159265f / 180.0f;
    const float fade = 1.0f - t;
    return Platform::Vector3(strength.x * std::cos(angle) * fade,
                             strength.y * std::sin(angle) * fade,
                             strength.z * std::cos(angle) * fade);
}

// A punch: out to `punch` and back, vibrato swings over the duration, dying out.
inline float Punch(float elapsed, float duration, int vibrato, float elasticity) {
    if (!(duration > 0.0f) || elapsed >= duration) return 0.0f;
    const float t = elapsed / duration;
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float decay = std::pow(1.0f - t, 1.0f + elasticity);
    return std::sin(t * swings * 3.14159265f) * decay;
}

}  // namespace Tarnwell::Game::Battle::AlertMotion
