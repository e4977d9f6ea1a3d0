#include "platform/engine/layout/LayoutGroup.h"

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace Platform {

namespace {

// Left out when it has running ignorers and every one of them says so.
bool IsIgnored(const Node& node) {
    bool any = false;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (const auto* ignorer = ComponentCast<ILayoutIgnorer>(&component)) {
            if (!ignorer->IgnoreLayout()) return false;
            any = true;
        }
    }
    return any;
}

}  // namespace

RectTransform& LayoutGroup::Rect() const {
    return *GetNode().GetRectTransform();
}

void LayoutGroup::VisitFields(FieldVisitor& fields) {
    fields("padding", padding_)("childAlignment", childAlignment_);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = GetNode().GetRectTransform()) {
        rect->MarkLayoutDirty();
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::SetLayout(RectTransform& rect) {
    if (!rect.IsLayoutDirty()) return;  // another controller of this node has rebuilt it
    LayoutRebuilder::Rebuild(LayoutRebuilder::FindLayoutRoot(rect));
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        RectTransform* rect = child.GetRectTransform();
        if (rect == nullptr || !child.ActiveInHierarchy() || IsIgnored(child)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    SetAxis(totalMin_, axis, min);
    SetAxis(totalPreferred_, axis, preferred);
    SetAxis(totalFlexible_, axis, flexible);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::RectSize(int axis) const {
    return Axis(Rect().GetRect().Size(), axis);
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    const float margins =
        static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    return start + (RectSize(axis) - (required + margins)) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.SizeDelta();
    if (size >= 0.0f) {
        SetAxis(sizeDelta, axis, size);
        child.SetSizeDelta(sizeDelta);
    }
    const float childSize = Axis(sizeDelta, axis);
    Vector2 position = child.AnchoredPosition();
    if (axis == 0) {
        position.x = pos + childSize * child.Pivot().x * scaleFactor;
    } else {
        position.y = -pos - childSize * (1.0f - child.Pivot().y) * scaleFactor;
    }
    SetChildPosition(child, position, axis);
}

void LayoutGroup::SetChildPosition(RectTransform& child, Vector2 anchoredPosition, int /*axis*/) {
    child.SetAnchoredPosition(anchoredPosition);
}

}  // namespace Platform
