#pragma once

#include "platform/engine/layout/GridLayoutGroup.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/layout/SmoothLayoutGroupOf.h"

namespace Utility::SmoothLayout {

// A grid of equal cells whose children slide to their cells. With a fixed number of rows
// (or columns) that the children would not all reach, the trailing children go down the
// first column (along the first row) so that every fixed row (column) is used.
class SmoothGridLayoutGroup final : public SmoothLayoutGroupOf<Platform::GridLayoutGroup> {
    BUNKER_TYPE("Utility.SmoothLayout", SmoothGridLayoutGroup, "ZazeZode.UI")

public:
    void SetLayoutVertical() override;
};

}  // namespace Utility::SmoothLayout
