#include "ui/widgets/ScreenCalculator.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

namespace {

bool Positive(Platform::Vector2 value) {
    return value.x > 0.0F && value.y > 0.0F;
}

}  // namespace

ScreenCalculator::ScreenCalculator(Platform::CanvasScaler* canvasScaler)
    : canvasScaler_(canvasScaler) {}

Platform::Vector2 ScreenCalculator::GetScreenResolution() const {
    const Platform::CanvasScaler* scaler = canvasScaler_.Get();
    if (scaler == nullptr) return {};
    if (const auto* canvas = scaler->GetComponent<Platform::Canvas>()) {
        const Platform::Vector2 size = canvas->Screen().size;
        if (Positive(size)) return size;
    }
    return scaler->ReferenceResolution();
}

float ScreenCalculator::Scale(Platform::Vector2 resolution, Platform::Vector2 reference,
                              Platform::ScreenMatchMode mode, float match) {
    // A degenerate screen or reference would give 0, infinity or NaN.
    if (!Positive(resolution) || !Positive(reference)) return 1.0F;
    const float byWidth = resolution.x / reference.x;
    const float byHeight = resolution.y / reference.y;
    switch (mode) {
        case Platform::ScreenMatchMode::MatchWidthOrHeight: {
            const float m = std::clamp(match, 0.0F, 1.0F);
            const float logWidth = std::log2(byWidth);
            const float logHeight = std::log2(byHeight);
            return std::exp2(logWidth + (logHeight - logWidth) * m);
        }
        case Platform::ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case Platform::ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
    }
    return 1.0F;
}

float ScreenCalculator::GetScale() const {
    const Platform::CanvasScaler* scaler = canvasScaler_.Get();
    if (scaler == nullptr) return 1.0F;
    return Scale(GetScreenResolution(), scaler->ReferenceResolution(), scaler->ScreenMatchMode(),
                 scaler->MatchWidthOrHeight());
}

std::array<float, 2> ScreenCalculator::GetScreenSize() const {
    const Platform::Vector2 resolution = GetScreenResolution();
    const float scale = GetScale();
    return {resolution.x / scale, resolution.y / scale};
}

}  // namespace ZazeZode::UI
