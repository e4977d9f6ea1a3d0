#pragma once
// How many screen pixels make one canvas unit, for the root canvas on the same node:
//   ConstantPixelSize     scaleFactor itself;
//   ScaleWithScreenSize   the screen against a reference resolution, by width, by height or
//                         a blend of the two on a log-2 scale (MatchWidthOrHeight), or the
//                         smaller (Expand) or larger (Shrink) of the two ratios;
//   ConstantPhysicalSize  the screen's density against a unit (points: dpi / 72), the
//                         fallback density when the screen reports none.
// The canvas reads it when it is fitted to the screen, once a frame.

#include <cstdint>

#include "platform/canvas/ScreenMetrics.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector2.h"
#include "platform/json/JsonEnum.h"
#include "platform/types/TypeName.h"

namespace Platform {

enum class CanvasScaleMode {
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
    ConstantPhysicalSize = 2
};
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
enum class PhysicalUnit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

template <>
struct JsonEnumNames<CanvasScaleMode> {
    static constexpr JsonEnumName<CanvasScaleMode> Values[] = {
        {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
        {CanvasScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}};
};

template <>
struct JsonEnumNames<ScreenMatchMode> {
    static constexpr JsonEnumName<ScreenMatchMode> Values[] = {
        {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {ScreenMatchMode::Expand, "Expand"},
        {ScreenMatchMode::Shrink, "Shrink"}};
};

template <>
struct JsonEnumNames<PhysicalUnit> {
    static constexpr JsonEnumName<PhysicalUnit> Values[] = {
        {PhysicalUnit::Centimeters, "Centimeters"},
        {PhysicalUnit::Millimeters, "Millimeters"},
        {PhysicalUnit::Inches, "Inches"},
        {PhysicalUnit::Points, "Points"},
        {PhysicalUnit::Picas, "Picas"}};
};

class CanvasScaler final : public Component {
    BUNKER_TYPE("Platform", CanvasScaler, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override;

    CanvasScaleMode UiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(CanvasScaleMode mode) {
        uiScaleMode_ = mode;
        ++changes_;
    }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) {
        scaleFactor_ = factor;
        ++changes_;
    }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) {
        referenceResolution_ = resolution;
        ++changes_;
    }
    Platform::ScreenMatchMode ScreenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(Platform::ScreenMatchMode mode) {
        screenMatchMode_ = mode;
        ++changes_;
    }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) {
        matchWidthOrHeight_ = match;
        ++changes_;
    }
    Platform::PhysicalUnit PhysicalUnit() const { return physicalUnit_; }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    // Moves with every change of a setting (set, or as fields are written).
    std::uint64_t Changes() const { return changes_; }

    // Pixels per canvas unit on this screen; never 0 or negative (1 is used instead).
    float ScaleFactorFor(const ScreenMetrics& screen) const;

    // The ScaleWithScreenSize rule on its own, for code that sizes cameras the same way.
    static float ScaleWithScreenSize(Vector2 screen, Vector2 reference,
                                     Platform::ScreenMatchMode mode, float match);

private:
    CanvasScaleMode uiScaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    Platform::ScreenMatchMode screenMatchMode_ = Platform::ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    Platform::PhysicalUnit physicalUnit_ = Platform::PhysicalUnit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
    float referencePixelsPerUnit_ = 100.0f;
    std::uint64_t changes_ = 0;
};

}  // namespace Platform
