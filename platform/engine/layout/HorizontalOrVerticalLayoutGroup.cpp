#include "platform/engine/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutUtility.h"

namespace Platform {

namespace {

float ScaleOnAxis(const RectTransform& child, int axis) {
    return axis == 0 ? child.LocalScale().x : child.LocalScale().y;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& fields) {
    LayoutGroup::VisitFields(fields);
    fields("spacing", spacing_)("childForceExpandWidth", childForceExpandWidth_);
    fields("childForceExpandHeight", childForceExpandHeight_);
    fields("childControlWidth", childControlWidth_)("childControlHeight", childControlHeight_);
    fields("childScaleWidth", childScaleWidth_)("childScaleHeight", childScaleHeight_);
    fields("reverseArrangement", reverseArrangement_);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        const LayoutUtility::Sizes reported = LayoutUtility::GetSizes(child, axis);
        sizes.min = reported.min;
        sizes.preferred = reported.preferred;
        sizes.flexible = reported.flexible;
    } else {
        sizes.min = sizes.preferred = Axis(child.SizeDelta(), axis);
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float margins =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool scale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const bool along = (axis == 1) == isVertical;

    float totalMin = margins;
    float totalPreferred = margins;
    float totalFlexible = 0.0f;
    for (RectTransform* child : RectChildren()) {
        ChildSizes sizes = GetChildSizes(*child, axis, control, expand);
        if (scale) {
            const float factor = ScaleOnAxis(*child, axis);
            sizes.min *= factor;
            sizes.preferred *= factor;
            sizes.flexible *= factor;
        }
        if (along) {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        } else {
            totalMin = std::max(totalMin, sizes.min + margins);
            totalPreferred = std::max(totalPreferred, sizes.preferred + margins);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        }
    }
    if (along && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = RectSize(axis);
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool scale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const float margins =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool along = (axis == 1) == isVertical;

    // A copy: placing a child may not change the list, but a callback could.
    std::vector<RectTransform*> children = RectChildren();
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (!along) {
        const float inner = size - margins;
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis, control, expand);
            const float factor = scale ? ScaleOnAxis(*child, axis) : 1.0f;
            const float upper = sizes.flexible > 0.0f ? size : sizes.preferred;
            const float required = std::max(sizes.min, std::min(inner, upper));
            const float start = StartOffset(axis, required * factor);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required, factor);
            } else {
                const float offset = (required - Axis(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offset, -1.0f, factor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexible = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f) {
            pos = StartOffset(axis, TotalPreferredSize(axis) - margins);
        } else {
            itemFlexible = surplus / TotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minToPreferred = std::clamp(
            (size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f,
            1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis, control, expand);
        const float factor = scale ? ScaleOnAxis(*child, axis) : 1.0f;
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred +
                                sizes.flexible * itemFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize, factor);
        } else {
            const float offset = (childSize - Axis(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offset, -1.0f, factor);
        }
        pos += childSize * factor + spacing_;
    }
}

}  // namespace Platform
