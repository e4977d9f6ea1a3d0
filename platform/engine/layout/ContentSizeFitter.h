#pragma once
// Sizes its own node to the minimum or preferred size its layout elements report (a text, a
// layout group), per axis; Unconstrained leaves the axis alone.

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ILayoutController.h"
#include "platform/engine/layout/ILayoutElement.h"
#include "platform/engine/layout/LayoutTypes.h"
#include "platform/types/TypeName.h"

namespace Platform {

class ContentSizeFitter final : public Component,
                                public ILayoutController,
                                public ILayoutAxisController {
    BUNKER_TYPE("Platform", ContentSizeFitter, "Platform")

public:
    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }
    void SetLayout(RectTransform& rect) override;

    void VisitFields(FieldVisitor& fields) override {
        fields("horizontalFit", horizontalFit_)("verticalFit", verticalFit_);
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Platform
