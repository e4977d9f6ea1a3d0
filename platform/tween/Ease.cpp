#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr double backOvershoot = 1.70158;

double InOut(double t, double (*in)(double)) {
    return t < 0.5 ? in(t * 2.0) * 0.5 : 1.0 - in((1.0 - t) * 2.0) * 0.5;
}

double Quad(double t) {
    return t * t;
}
double Cubic(double t) {
    return t * t * t;
}
double Quart(double t) {
    return t * t * t * t;
}
double Sine(double t) {
    return 1.0 - std::cos(t * std::numbers::pi / 2.0);
}
double Back(double t) {
    return t * t * ((backOvershoot + 1.0) * t - backOvershoot);
}

}  // namespace

double EaseValue(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return 1.0 - Sine(1.0 - t);
        case Ease::InOutSine:
            return InOut(t, Sine);
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return 1.0 - Quad(1.0 - t);
        case Ease::InOutQuad:
            return InOut(t, Quad);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return 1.0 - Cubic(1.0 - t);
        case Ease::InOutCubic:
            return InOut(t, Cubic);
        case Ease::InQuart:
            return Quart(t);
        case Ease::OutQuart:
            return 1.0 - Quart(1.0 - t);
        case Ease::InOutQuart:
            return InOut(t, Quart);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return 1.0 - Back(1.0 - t);
        case Ease::InOutBack:
            return InOut(t, Back);
    }
    return t;
}

}  // namespace Platform
