#include "platform/engine/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/RectTransform.h"

namespace Platform {

namespace {

int CeilDiv(int count, int per) {
    return (count + per - 1) / per;
}

}  // namespace

void GridLayoutGroup::VisitFields(FieldVisitor& fields) {
    LayoutGroup::VisitFields(fields);
    fields("startCorner", startCorner_)("startAxis", startAxis_)("cellSize", cellSize_);
    fields("spacing", spacing_)("constraint", constraint_)("constraintCount", constraintCount_);
    if (constraintCount_ < 1) constraintCount_ = 1;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float margins = static_cast<float>(Padding().Horizontal());
    const float step = cellSize_.x + spacing_.x;
    SetLayoutInputForAxis(margins + step * minColumns - spacing_.x,
                          margins + step * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        minRows = CeilDiv(n, std::max(1, FittingCells(0)));
    }
    const float height = static_cast<float>(Padding().Vertical()) +
                         (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

int GridLayoutGroup::FittingCells(int axis) const {
    const float cell = Axis(cellSize_, axis);
    const float space = Axis(spacing_, axis);
    if (cell + space <= 0.0f) return INT_MAX;
    const float margins =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    return std::max(1, static_cast<int>(std::floor((RectSize(axis) - margins + space + 0.001f) /
                                                   (cell + space))));
}

GridLayoutGroup::Cells GridLayoutGroup::CountCells() const {
    const int n = std::max(1, static_cast<int>(RectChildren().size()));
    Cells cells;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cells.cellsX = constraintCount_;
        cells.cellsY = constraintCount_ >= n ? 1 : CeilDiv(n, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        cells.cellsY = constraintCount_;
        cells.cellsX = constraintCount_ >= n ? 1 : CeilDiv(n, constraintCount_);
    } else {
        cells.cellsX = FittingCells(0);
        cells.cellsY = FittingCells(1);
    }
    if (startAxis_ == GridAxis::Horizontal) {
        cells.perMain = cells.cellsX;
        cells.usedX = std::clamp(cells.cellsX, 1, n);
        cells.usedY = std::clamp(cells.cellsY, 1, CeilDiv(n, cells.perMain));
    } else {
        cells.perMain = cells.cellsY;
        cells.usedY = std::clamp(cells.cellsY, 1, n);
        cells.usedX = std::clamp(cells.cellsX, 1, CeilDiv(n, cells.perMain));
    }
    return cells;
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : std::vector<RectTransform*>(RectChildren())) {
        child->SetAnchorMin({0.0f, 1.0f});
        child->SetAnchorMax({0.0f, 1.0f});
        child->SetSizeDelta(cellSize_);
    }
}

float GridLayoutGroup::CellBlockStart(int axis, int count) const {
    return StartOffset(axis, count * Axis(cellSize_, axis) + (count - 1) * Axis(spacing_, axis));
}

void GridLayoutGroup::FromStartCorner(const Cells& cells, int& column, int& row) const {
    if (startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight) {
        column = cells.usedX - 1 - column;
    }
    if (startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight) {
        row = cells.usedY - 1 - row;
    }
}

void GridLayoutGroup::PlaceInCell(RectTransform& child, float startX, float startY, int column,
                                  int row) {
    SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * column, cellSize_.x);
    SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * row, cellSize_.y);
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = RectChildren();
    if (children.empty()) return;
    const Cells cells = CountCells();
    const float startX = CellBlockStart(0, cells.usedX);
    const float startY = CellBlockStart(1, cells.usedY);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        int column = index % cells.perMain;
        int row = index / cells.perMain;
        if (startAxis_ == GridAxis::Vertical) std::swap(column, row);
        FromStartCorner(cells, column, row);
        PlaceInCell(*children[i], startX, startY, column, row);
    }
}

}  // namespace Platform
