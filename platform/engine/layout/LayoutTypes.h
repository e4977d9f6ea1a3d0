#pragma once
// The settings shared by layout groups: inner margins, the alignment of children, and the
// grid's corners, axes and constraints.

#include "platform/engine/FieldVisitor.h"
#include "platform/json/JsonEnum.h"

namespace Platform {

// Inner margins in canvas units.
struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const LayoutPadding&) const = default;

    void VisitFields(FieldVisitor& fields) {
        fields("left", left)("right", right)("top", top)("bottom", bottom);
    }
};

// Row-major from the upper left: value % 3 is the column, value / 3 the row.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

template <>
struct JsonEnumNames<TextAnchor> {
    static constexpr JsonEnumName<TextAnchor> Values[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
};

template <>
struct JsonEnumNames<GridCorner> {
    static constexpr JsonEnumName<GridCorner> Values[] = {{GridCorner::UpperLeft, "UpperLeft"},
                                                          {GridCorner::UpperRight, "UpperRight"},
                                                          {GridCorner::LowerLeft, "LowerLeft"},
                                                          {GridCorner::LowerRight, "LowerRight"}};
};

template <>
struct JsonEnumNames<GridAxis> {
    static constexpr JsonEnumName<GridAxis> Values[] = {{GridAxis::Horizontal, "Horizontal"},
                                                        {GridAxis::Vertical, "Vertical"}};
};

template <>
struct JsonEnumNames<GridConstraint> {
    static constexpr JsonEnumName<GridConstraint> Values[] = {
        {GridConstraint::Flexible, "Flexible"},
        {GridConstraint::FixedColumnCount, "FixedColumnCount"},
        {GridConstraint::FixedRowCount, "FixedRowCount"}};
};

template <>
struct JsonEnumNames<FitMode> {
    static constexpr JsonEnumName<FitMode> Values[] = {{FitMode::Unconstrained, "Unconstrained"},
                                                       {FitMode::MinSize, "MinSize"},
                                                       {FitMode::PreferredSize, "PreferredSize"}};
};

}  // namespace Platform
