#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/layout/SmoothHorizontalOrVerticalLayoutGroup.h"

namespace Utility::SmoothLayout {

// A smooth row, left to right (right to left when reversed).
class HorizontalLayoutGroup final : public SmoothHorizontalOrVerticalLayoutGroup {
    BUNKER_TYPE("Utility.SmoothLayout", HorizontalLayoutGroup, "ZazeZode.UI")

public:
    HorizontalLayoutGroup() : SmoothHorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Utility::SmoothLayout
