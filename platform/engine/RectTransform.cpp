#include "platform/engine/RectTransform.h"

#include <atomic>

#include "platform/engine/Node.h"
#include "platform/engine/TreeVersion.h"

namespace Platform {

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    PlacementChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    PlacementChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    PlacementChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    PlacementChanged();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    PlacementChanged();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - sizeDelta_.Scaled(pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_.Scaled(Vector2::One() - pivot_);
}

// Moving one corner keeps the other where it is.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - OffsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += shift.Scaled(Vector2::One() - pivot_);
    PlacementChanged();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - OffsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += shift.Scaled(pivot_);
    PlacementChanged();
}

Rect RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    if (parent == nullptr) return Rect();
    RectTransform* rect = parent->GetRectTransform();
    return rect != nullptr ? rect->GetRect() : Rect();
}

Rect RectTransform::ComputeRect(const Rect& parent) const {
    const Vector2 size = parent.Size().Scaled(anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 low = parent.Min() + parent.Size().Scaled(anchorMin_);
    const Vector2 high = parent.Min() + parent.Size().Scaled(anchorMax_);
    return Vector2::Lerp(low, high, pivot_);
}

// Kept until any rect transform is marked or the tree changes: a rectangle follows from its
// own placement and its ancestors', and a change of any of them marks.
Rect RectTransform::GetRect() const {
    const std::uint64_t marks = LayoutMarks();
    const std::uint64_t version = TreeVersion::Current();
    if (rectMarks_ != marks || rectVersion_ != version) {
        rect_ = ComputeRect(ParentRect());
        rectMarks_ = marks;
        rectVersion_ = version;
    }
    return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vector2 parentSize = ParentRect().Size();
    if (axis == RectAxis::Horizontal) {
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    PlacementChanged();
}

Vector3 RectTransform::LocalPosition() const {
    return Vector3(AnchorReference(ParentRect()) + anchoredPosition_, localZ_);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = position.XY() - AnchorReference(ParentRect());
    localZ_ = position.z;
    PlacementChanged();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    const Matrix2D world = LocalToWorldMatrix();
    return {world.MultiplyPoint({rect.x, rect.y, 0.0f}),
            world.MultiplyPoint({rect.x, rect.y + rect.height, 0.0f}),
            world.MultiplyPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            world.MultiplyPoint({rect.x + rect.width, rect.y, 0.0f})};
}

bool RectTransform::WorldToLocalPoint(Vector2 world, Vector2& local) const {
    const Matrix2D matrix = LocalToWorldMatrix();
    if (matrix.Determinant() == 0.0f) return false;
    local = matrix.Inverse().MultiplyPoint(Vector3(world)).XY();
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    return WorldToLocalPoint(world, local) && GetRect().Contains(local);
}

namespace {

std::atomic<std::uint64_t> layoutMarks{0};

}  // namespace

std::uint64_t RectTransform::LayoutMarks() {
    return layoutMarks.load(std::memory_order_relaxed);
}

void RectTransform::MarkLayoutDirty() {
    layoutMarks.fetch_add(1, std::memory_order_relaxed);
    layoutDirty_ = true;
    if (Node* parent = GetNode().Parent()) {
        if (RectTransform* rect = parent->GetRectTransform()) rect->layoutDirty_ = true;
    }
}

void RectTransform::OnPlacementChanged() {
    MarkLayoutDirty();
}

}  // namespace Platform
