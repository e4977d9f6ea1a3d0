#pragma once
// A transform for UI: the node's rectangle is placed inside its parent's rectangle.
//
// Each edge is an anchor (a fraction of the parent's rectangle) plus an offset in canvas
// units: the lower-left corner sits at parent.min + parent.size * anchorMin + offsetMin, the
// upper-right one at parent.min + parent.size * anchorMax + offsetMax. The same placement is
// also read as a pivot (a fraction of the node's own rectangle), the pivot's position
// relative to the anchors' reference point (anchoredPosition) and the size beyond the
// anchors' span (sizeDelta):
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// The local position is the pivot's position in the parent's space; the rectangle (GetRect)
// is in the node's own space, so its origin is the pivot. y grows upwards.
//
// A parent without a rect transform counts as an empty rectangle at its origin. Changes mark
// this node and its parent layout-dirty; the scene manager runs the layout controllers of
// dirty nodes once a tick (never inside a setter).

#include <array>
#include <cstdint>

#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/types/TypeName.h"

namespace Platform {

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Transform {
    BUNKER_TYPE("Platform", RectTransform, "Platform")

public:
    bool IsRect() const override { return true; }

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot_; }
    // Keeps anchoredPosition, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in the node's own space (origin at the pivot).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // The parent's rectangle in the parent's space.
    Rect ParentRect() const;
    // Sets sizeDelta on one axis so the rectangle has the given size with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // Derived from the anchors; setting it moves anchoredPosition (z is kept as it is).
    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // A world point (for a screen-space canvas: screen pixels, y up) in the rectangle's
    // space; false when the placement is degenerate (a zero scale).
    bool WorldToLocalPoint(Vector2 world, Vector2& local) const;
    bool ContainsWorldPoint(Vector2 world) const;

    bool IsLayoutDirty() const { return layoutDirty_; }
    void MarkLayoutDirty();
    // How many times any rect transform was marked; the layout pass skips a walk that no mark
    // (and no change of the tree) could have given work.
    static std::uint64_t LayoutMarks();
    void ClearLayoutDirty() { layoutDirty_ = false; }

protected:
    void OnPlacementChanged() override;

private:
    Rect ComputeRect(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_ = Vector2::Half();
    Vector2 anchorMax_ = Vector2::Half();
    Vector2 pivot_ = Vector2::Half();
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_ = {100.0f, 100.0f};
    float localZ_ = 0.0f;
    bool layoutDirty_ = true;
    // GetRect as it was at these counts of marks and tree changes (never at 0 marks, 0 changes).
    mutable Rect rect_;
    mutable std::uint64_t rectMarks_ = ~std::uint64_t{0};
    mutable std::uint64_t rectVersion_ = 0;
};

}  // namespace Platform
