#include "ui/widgets/CustomGridLayoutGroup.h"

#include <vector>

#include "platform/engine/RectTransform.h"

namespace ZazeZode::UI {

void CustomGridLayoutGroup::SetLayoutVertical() {
    const std::vector<Platform::RectTransform*> children = RectChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const Cells cells = CountCells();
    const bool horizontal = StartAxis() == Platform::GridAxis::Horizontal;
    const float startX = CellBlockStart(0, cells.usedX);
    const float startY = CellBlockStart(1, cells.usedY);
    // The last line holds what is left after the full ones; a full last line changes nothing.
    const int last = n % cells.perMain == 0 ? cells.perMain : n % cells.perMain;
    const float lastStartX = CellBlockStart(0, horizontal ? last : cells.usedX);
    const float lastStartY = CellBlockStart(1, horizontal ? cells.usedY : last);
    for (int i = 0; i < n; ++i) {
        int column = horizontal ? i % cells.perMain : i / cells.perMain;
        int row = horizontal ? i / cells.perMain : i % cells.perMain;
        FromStartCorner(cells, column, row);
        const bool inLast = i >= n - last;
        PlaceInCell(*children[static_cast<std::size_t>(i)], inLast ? lastStartX : startX,
                    inLast ? lastStartY : startY, column, row);
    }
}

}  // namespace ZazeZode::UI
