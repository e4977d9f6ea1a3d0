#pragma once
// Easing curves: map a tween's linear progress (0..1) to the share of the way it has moved.
// In eases start slowly, Out eases end slowly, InOut do both; Back overshoots a little.

namespace Platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

// Progress t is clamped to 0..1; the result is 0 at 0 and 1 at 1 for every ease.
double EaseValue(Ease ease, double t);

}  // namespace Platform
