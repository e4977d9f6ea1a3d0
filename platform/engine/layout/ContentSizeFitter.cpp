#include "platform/engine/layout/ContentSizeFitter.h"

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutRebuilder.h"
#include "platform/engine/layout/LayoutUtility.h"

namespace Platform {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = GetNode().GetRectTransform()) {
        rect->MarkLayoutDirty();
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::SetLayout(RectTransform& rect) {
    if (!rect.IsLayoutDirty()) return;
    LayoutRebuilder::Rebuild(LayoutRebuilder::FindLayoutRoot(rect));
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = GetNode().GetRectTransform();
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (rect == nullptr || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace Platform
