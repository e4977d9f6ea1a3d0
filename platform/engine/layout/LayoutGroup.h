#pragma once
// The base of layout groups: components that own the rectangles of their node's children.
// It collects the children (active rect children that no ignorer takes out, in sibling
// order), answers as a layout element with the totals its input steps computed (priority
// 0), aligns blocks inside its padding and places children anchored at its upper-left
// corner. Every setting changes through SetProperty, which marks the layout dirty only when
// the value changes; the layout itself runs in the layout pass, never inside a setter.
//
// Derived groups compute their totals in the input steps and place their children in the
// placement steps; a group that animates its children overrides SetChildPosition.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ILayoutController.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/layout/ILayoutElement.h"
#include "platform/engine/layout/LayoutTypes.h"

namespace Platform {

class RectTransform;

class LayoutGroup : public Component,
                    public ILayoutController,
                    public ILayoutElement,
                    public ILayoutAxisController {
public:
    const LayoutPadding& Padding() const { return padding_; }
    void SetPadding(LayoutPadding value) { SetProperty(padding_, value); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

    // The children of the last horizontal input step.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

    // ILayoutElement: collects the children; derived groups add their totals.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_.x; }
    float PreferredWidth() const override { return totalPreferred_.x; }
    float FlexibleWidth() const override { return totalFlexible_.x; }
    float MinHeight() const override { return totalMin_.y; }
    float PreferredHeight() const override { return totalPreferred_.y; }
    float FlexibleHeight() const override { return totalFlexible_.y; }
    int LayoutPriority() const override { return 0; }

    // ILayoutController: the deferred pass rebuilds from the layout root once.
    void SetLayout(RectTransform& rect) override;

    void VisitFields(FieldVisitor& fields) override;

    // Marks the group's layout root for the next layout pass.
    void SetDirty();

protected:
    RectTransform& Rect() const;

    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    float TotalMinSize(int axis) const { return Axis(totalMin_, axis); }
    float TotalPreferredSize(int axis) const { return Axis(totalPreferred_, axis); }
    float TotalFlexibleSize(int axis) const { return Axis(totalFlexible_, axis); }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);

    // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    float AlignmentOnAxis(int axis) const;
    // Where a block needing `required` units starts, inside the padding, by the alignment.
    float StartOffset(int axis, float required) const;
    // The group's own size on the axis.
    float RectSize(int axis) const;

    // Anchors the child at the upper-left corner and places it on the axis, `pos` units from
    // the left or top edge; sets its size there when `size` is not negative.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f,
                           float scaleFactor = 1.0f);
    // Where the child's anchored position goes; immediate unless a group animates.
    virtual void SetChildPosition(RectTransform& child, Vector2 anchoredPosition, int axis);

    static float Axis(Vector2 value, int axis) { return axis == 0 ? value.x : value.y; }
    static void SetAxis(Vector2& value, int axis, float v) { (axis == 0 ? value.x : value.y) = v; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    LayoutPadding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::vector<RectTransform*> rectChildren_;
};

}  // namespace Platform
