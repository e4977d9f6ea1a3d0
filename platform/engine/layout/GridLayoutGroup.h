#pragma once
// Children in a grid of equal cells, filled line by line from a start corner along a start
// axis. The constraint fixes the number of columns or rows, or (Flexible) fits as many cells
// as the rectangle holds. The block of used cells is aligned inside the padding by the
// child alignment. Every child gets the cell size.

#include "platform/engine/layout/LayoutGroup.h"
#include "platform/types/TypeName.h"

namespace Platform {

class GridLayoutGroup : public LayoutGroup {
    BUNKER_TYPE("Platform", GridLayoutGroup, "Platform")

public:
    GridCorner StartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner value) { SetProperty(startCorner_, value); }
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis value) { SetProperty(startAxis_, value); }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { SetProperty(cellSize_, value); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { SetProperty(spacing_, value); }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint value) { SetProperty(constraint_, value); }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int value) { SetProperty(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Anchors and sizes every child; positions come in the vertical step.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitFields(FieldVisitor& fields) override;

protected:
    struct Cells {
        int cellsX = 1;
        int cellsY = 1;
        int perMain = 1;  // cells along the start axis
        int usedX = 1;
        int usedY = 1;
    };
    Cells CountCells() const;
    // Cells that fit along an axis of the rectangle (Flexible).
    int FittingCells(int axis) const;
    // Where a block of `count` cells starts on the axis, by the child alignment.
    float CellBlockStart(int axis, int count) const;
    // Counts a cell from the start corner: mirrors it for a right or a lower corner.
    void FromStartCorner(const Cells& cells, int& column, int& row) const;
    // Places and sizes the child in the cell (column, row) of a block whose first cell is at
    // (startX, startY) from the upper-left corner.
    void PlaceInCell(RectTransform& child, float startX, float startY, int column, int row);

private:
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    Vector2 cellSize_ = {100.0f, 100.0f};
    Vector2 spacing_;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Platform
