#pragma once

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/layout/LayoutAnimationType.h"

namespace Utility::SmoothLayout {

// A layout element that also chooses how its smooth group animates it, in place of the
// group's own settings.
class SmoothLayoutElement : public Platform::LayoutElement {
    BUNKER_TYPE("Utility.SmoothLayout", SmoothLayoutElement, "ZazeZode.UI")

public:
    LayoutAnimationType AnimationType = LayoutAnimationType::Move;
    // Seconds.
    float AnimationTime = 1.0F;

    void VisitFields(Platform::FieldVisitor& fields) override {
        LayoutElement::VisitFields(fields);
        fields("AnimationType", AnimationType)("AnimationTime", AnimationTime);
    }
};

}  // namespace Utility::SmoothLayout
