#pragma once
// Children in a row, left to right (right to left when reversed).

#include "platform/engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/types/TypeName.h"

namespace Platform {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    BUNKER_TYPE("Platform", HorizontalLayoutGroup, "Platform")

public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace Platform
