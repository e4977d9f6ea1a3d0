#include "platform/engine/Transform.h"

#include <atomic>

#include "platform/engine/Node.h"

namespace Platform {

namespace {

// Trees are placed off the main thread too (prefab copies).
std::atomic<std::uint64_t> placements{0};

}  // namespace

void Transform::PlacementChanged() {
    Node& node = GetNode();
    node.placementStamp_ = placements.fetch_add(1, std::memory_order_relaxed) + 1;
    OnPlacementChanged();
}

std::uint64_t Transform::Placements() {
    return placements.load(std::memory_order_relaxed);
}

// A value set again places nothing anew: what follows a bone or a target every frame sets the
// same placement while it stands still, and would otherwise place its subtree again.
void Transform::SetLocalPosition(Vector3 position) {
    if (localPosition_ == position) return;
    localPosition_ = position;
    PlacementChanged();
}

void Transform::SetLocalRotation(float degrees) {
    if (localRotation_ == degrees) return;
    localRotation_ = degrees;
    PlacementChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (localScale_ == scale) return;
    localScale_ = scale;
    PlacementChanged();
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    return LocalToWorldMatrix().RotationDegrees();
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? degrees - parent->Rotation() : degrees);
}

Vector3 Transform::LossyScale() const {
    return LocalToWorldMatrix().Scale();
}

Matrix2D Transform::LocalToParentMatrix() const {
    const Vector3 position = LocalPosition();
    if (localRotation_ != 0.0f) return Matrix2D::TRS(position, localRotation_, localScale_);
    // Most nodes are not rotated: the same matrix without the trigonometry.
    Matrix2D m;
    m.a = localScale_.x;
    m.b = 0.0f;
    m.c = 0.0f;
    m.d = localScale_.y;
    m.tx = position.x;
    m.ty = position.y;
    m.sz = localScale_.z;
    m.tz = position.z;
    return m;
}

Matrix2D Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix() * LocalToParentMatrix()
                             : LocalToParentMatrix();
}

Transform* Transform::Parent() const {
    Node* parent = GetNode().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetNode().SetParent(parent != nullptr ? &parent->GetNode() : nullptr, worldPositionStays);
}

std::size_t Transform::ChildCount() const {
    return GetNode().ChildCount();
}

Transform& Transform::GetChild(std::size_t index) const {
    return GetNode().Child(index).GetTransform();
}

int Transform::SiblingIndex() const {
    return GetNode().SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    GetNode().SetSiblingIndex(index);
}

}  // namespace Platform
