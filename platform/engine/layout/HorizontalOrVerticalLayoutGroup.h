#pragma once
// A row or a column of children. Along the main axis children follow each other with
// `spacing` between them, taking sizes between their minimum and preferred ones and sharing
// what is left by their flexible sizes; across it each takes the inner size, clamped to its
// own sizes. The group controls the children's sizes where childControl is set (otherwise
// their sizes stay and only positions are set), makes every child at least flexible 1 where
// childForceExpand is set, and counts the children's local scales where childScale is set.

#include "platform/engine/layout/LayoutGroup.h"

namespace Platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float value) { SetProperty(spacing_, value); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
    bool ChildScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
    bool ChildScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
    bool ReverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

    void VisitFields(FieldVisitor& fields) override;

protected:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    // The totals of one axis, `isVertical` naming the main axis.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                             bool forceExpand) const;

private:
    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

}  // namespace Platform
