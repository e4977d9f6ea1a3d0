#pragma once
// Children in a column, top to bottom (bottom to top when reversed).

#include "platform/engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/types/TypeName.h"

namespace Platform {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    BUNKER_TYPE("Platform", VerticalLayoutGroup, "Platform")

public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Platform
