#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/layout/SmoothHorizontalOrVerticalLayoutGroup.h"

namespace Utility::SmoothLayout {

// A smooth column, top to bottom (bottom to top when reversed).
class SmoothVerticalLayoutGroup final : public SmoothHorizontalOrVerticalLayoutGroup {
    BUNKER_TYPE("Utility.SmoothLayout", SmoothVerticalLayoutGroup, "ZazeZode.UI")

public:
    SmoothVerticalLayoutGroup() : SmoothHorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Utility::SmoothLayout
