#include "ui/widgets/GradientLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FloatCompare.h"

namespace ZazeZode::UI {

namespace {

using Platform::ColorF;

constexpr float kDegreesToRadians = 0.017453292F;
constexpr float kRadiansToDegrees = 57.29578F;

}  // namespace

void GradientLayer::VisitFields(Platform::FieldVisitor& fields) {
    fields("enabled", enabled)("type", type)("angle", angle)("opacity", opacity);
    fields("colorStops", colorStops)("centerX", centerX)("centerY", centerY)("radius", radius);
}

float GradientLayer::ParameterAt(float x, float y) const {
    switch (type) {
        case GradientType::Linear: {
            const float a = angle * kDegreesToRadians;
            return (x - 0.5F) * std::cos(a) + (y - 0.5F) * std::sin(a) + 0.5F;
        }
        case GradientType::Radial:
            return std::clamp(std::hypot(x - centerX, y - centerY) / radius, 0.0F, 1.0F);
        case GradientType::Angular: {
            const float dx = x - centerX;
            const float dy = y - centerY;
            if (Platform::Approximately(dx, 0.0F) && Platform::Approximately(dy, 0.0F)) return 0.0F;
            const float degrees = std::atan2(dy, dx) * kRadiansToDegrees - angle;
            return std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F) / 360.0F;
        }
        case GradientType::Diamond:
            return std::clamp((std::abs(x - centerX) + std::abs(y - centerY)) / radius, 0.0F, 1.0F);
    }
    return 0.0F;
}

ColorF GradientLayer::SampleColor(float t) {
    if (colorStops.empty()) return ColorF::White();
    if (colorStops.size() == 1) return colorStops.front().color;
    std::sort(colorStops.begin(), colorStops.end(),
              [](const ColorStop& a, const ColorStop& b) { return a.position < b.position; });
    t = std::clamp(t, 0.0F, 1.0F);
    const ColorStop* lower = &colorStops.front();
    const ColorStop* upper = &colorStops.back();
    for (std::size_t i = 0; i + 1 < colorStops.size(); ++i) {
        if (colorStops[i].position <= t && t <= colorStops[i + 1].position) {
            lower = &colorStops[i];
            upper = &colorStops[i + 1];
            break;
        }
    }
    if (t <= colorStops.front().position) return colorStops.front().color;
    if (t >= colorStops.back().position) return colorStops.back().color;
    const float span = upper->position - lower->position;
    if (Platform::Approximately(span, 0.0F)) return lower->color;
    return ColorF::Lerp(lower->color, upper->color, (t - lower->position) / span);
}

}  // namespace ZazeZode::UI
