#pragma once

#include "platform/engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/widgets/layout/SmoothLayoutGroupOf.h"

namespace Utility::SmoothLayout {

// The smooth row and column: sizes and places as the platform's row and column do, along
// the axis the derived group names.
class SmoothHorizontalOrVerticalLayoutGroup
    : public SmoothLayoutGroupOf<Platform::HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, isVertical_);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, isVertical_); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, isVertical_); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, isVertical_); }

protected:
    explicit SmoothHorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}

private:
    bool isVertical_;
};

}  // namespace Utility::SmoothLayout
