#pragma once
// The colours a selectable tints its target graphic with, one per state.

#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"

namespace Platform {

struct ColorBlock {
    ColorF normalColor = ColorF::White();
    ColorF highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    ColorF pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    ColorF selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    ColorF disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;

    void VisitFields(FieldVisitor& fields) {
        fields("normalColor", normalColor)("highlightedColor", highlightedColor);
        fields("pressedColor", pressedColor)("selectedColor", selectedColor);
        fields("disabledColor", disabledColor)("colorMultiplier", colorMultiplier);
    }
};

}  // namespace Platform
