#pragma once

#include "platform/engine/FieldVisitor.h"
#include "ui/widgets/safearea/SafeAreaElement.h"
#include "ui/widgets/safearea/SafeAreaSide.h"

namespace ZazeZode::UI {

// A safe-area element that changes its target on the sides it names.
class SafeAreaSidedElement : public SafeAreaElement {
public:
    SafeAreaSide sides = SafeAreaSide::None;

    void VisitFields(Platform::FieldVisitor& fields) override {
        SafeAreaElement::VisitFields(fields);
        fields("sides", sides);
    }

protected:
    struct SideInsets {
        float top = 0.0F;
        float bottom = 0.0F;
        float left = 0.0F;
        float right = 0.0F;
    };
    // The insets of the named sides in canvas units, 0 for the others.
    SideInsets Insets() const {
        SideInsets insets;
        if (HasSide(sides, SafeAreaSide::Top)) insets.top = TopOffset();
        if (HasSide(sides, SafeAreaSide::Bottom)) insets.bottom = BottomOffset();
        if (HasSide(sides, SafeAreaSide::Left)) insets.left = LeftOffset();
        if (HasSide(sides, SafeAreaSide::Right)) insets.right = RightOffset();
        return insets;
    }
};

}  // namespace ZazeZode::UI
