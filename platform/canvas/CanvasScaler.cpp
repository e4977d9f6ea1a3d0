/*
 * Computes a canvas's pixels-per-unit factor from the scaler's settings and the screen's size or
 * density. ScaleFactorFor picks the rule by mode and passes its result through Positive; the
 * ScaleWithScreenSize rule is static and reads no fields, so it can run without a scaler. Field
 * visits bump the same change counter as the setters.
 */
#include "platform/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Replaces zero, negative, infinite and NaN values by 1, so the ratios below never divide by zero
// and log2 gets no zero or negative input.
float Positive(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 1.0f;
}

float UnitsPerInch(PhysicalUnit unit) {
    switch (unit) {
        case PhysicalUnit::Centimeters:
            return 2.54f;
        case PhysicalUnit::Millimeters:
            return 25.4f;
        case PhysicalUnit::Inches:
            return 1.0f;
        case PhysicalUnit::Points:
            return 72.0f;
        case PhysicalUnit::Picas:
            return 6.0f;
    }
    return 1.0f;
}

}  // namespace

void CanvasScaler::VisitFields(FieldVisitor& fields) {
    fields("uiScaleMode", uiScaleMode_)("scaleFactor", scaleFactor_);
    fields("referenceResolution", referenceResolution_)("screenMatchMode", screenMatchMode_);
    fields("matchWidthOrHeight", matchWidthOrHeight_)("physicalUnit", physicalUnit_);
    fields("fallbackScreenDPI", fallbackScreenDPI_)("defaultSpriteDPI", defaultSpriteDPI_);
    fields("referencePixelsPerUnit", referencePixelsPerUnit_);
    // The visit may have written them.
    ++changes_;
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference,
                                        Platform::ScreenMatchMode mode, float match) {
    const float width = Positive(screen.x) / Positive(reference.x);
    const float height = Positive(screen.y) / Positive(reference.y);
    switch (mode) {
        case Platform::ScreenMatchMode::MatchWidthOrHeight: {
            // A match of 0 follows width alone, 1 height alone; clamping prevents extrapolating
            // past either ratio.
            const float t = std::clamp(match, 0.0f, 1.0f);
            const float logWidth = std::log2(width);
            // Blending logarithms gives a geometric mean: ratios 2 and 0.5 at t = 0.5 give exp2(1
            // + (-1 - 1) * 0.5) = 1, where a linear blend would give 1.25.
            return std::exp2(logWidth + (std::log2(height) - logWidth) * t);
        }
        case Platform::ScreenMatchMode::Expand:
            return std::min(width, height);
        case Platform::ScreenMatchMode::Shrink:
            return std::max(width, height);
    }
    return 1.0f;
}

float CanvasScaler::ScaleFactorFor(const ScreenMetrics& screen) const {
    float factor = 1.0f;
    switch (uiScaleMode_) {
        case CanvasScaleMode::ConstantPixelSize:
            factor = scaleFactor_;
            break;
        case CanvasScaleMode::ScaleWithScreenSize:
            factor = ScaleWithScreenSize(screen.size, referenceResolution_, screenMatchMode_,
                                         matchWidthOrHeight_);
            break;
        case CanvasScaleMode::ConstantPhysicalSize: {
            const float dpi = screen.dpi > 0.0f ? screen.dpi : fallbackScreenDPI_;
            // At 96 dpi in points, 96 / 72 makes about 1.33 pixels per unit.
            factor = dpi / UnitsPerInch(physicalUnit_);
            break;
        }
    }
    return Positive(factor);
}

}  // namespace Platform
