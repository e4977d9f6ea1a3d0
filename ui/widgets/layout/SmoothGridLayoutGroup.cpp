#include "ui/widgets/layout/SmoothGridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/RectTransform.h"

namespace Utility::SmoothLayout {

namespace {

int CeilDiv(int count, int per) {
    return (count + per - 1) / per;
}

}  // namespace

void SmoothGridLayoutGroup::SetLayoutVertical() {
    const std::vector<Platform::RectTransform*> children = RectChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int fixed = ConstraintCount();
    const bool horizontal = StartAxis() == Platform::GridAxis::Horizontal;
    const bool fixedRows = Constraint() == Platform::GridConstraint::FixedRowCount;
    const bool fixedColumns = Constraint() == Platform::GridConstraint::FixedColumnCount;
    Cells cells = CountCells();
    // Every fixed row (column) is used, even by fewer children than a full grid needs.
    if (horizontal && fixedRows) cells.usedY = std::min(cells.cellsY, n);
    if (!horizontal && fixedColumns) cells.usedX = std::min(cells.cellsX, n);
    const float startX = CellBlockStart(0, cells.usedX);
    const float startY = CellBlockStart(1, cells.usedY);

    // How many trailing children are stacked down the first column (row).
    int trailing = 0;
    const int lines = CeilDiv(n, cells.perMain);
    if (fixed < n && lines < fixed && cells.perMain > 1) {
        const int missing = fixed - lines;
        trailing = missing + missing / (cells.perMain - 1) + (n % cells.perMain == 1 ? 1 : 0);
    }
    for (int i = 0; i < n; ++i) {
        const int remaining = n - i;
        int column = 0;
        int row = 0;
        if (horizontal) {
            if (fixedRows && remaining <= trailing) {
                row = i + fixed - n;
            } else {
                column = i % cells.perMain;
                row = i / cells.perMain;
            }
        } else if (fixedColumns && remaining <= trailing) {
            column = i + fixed - n;
        } else {
            column = i / cells.perMain;
            row = i % cells.perMain;
        }
        FromStartCorner(cells, column, row);
        PlaceInCell(*children[static_cast<std::size_t>(i)], startX, startY, column, row);
    }
}

}  // namespace Utility::SmoothLayout
