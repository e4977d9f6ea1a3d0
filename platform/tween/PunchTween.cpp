#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 punch, double duration, int vibrato, float elasticity)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchTween::Wave(double t, int vibrato, float elasticity) {
    if (t <= 0.0 || t >= 1.0) return 0.0f;
    const double swing = std::sin(std::numbers::pi * vibrato * t);
    const double side = swing < 0.0 ? swing * elasticity : swing;
    return static_cast<float>(side * (1.0 - t));
}

void PunchTween::Render(double fraction) {
    const float wave = Wave(EaseValue(GetEase(), fraction), vibrato_, elasticity_);
    setter_(start_ + punch_ * wave);
}

}  // namespace Platform
