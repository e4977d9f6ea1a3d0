#include "platform/physics2d/Collider2D.h"

#include "platform/engine/Transform.h"

namespace Platform {

void Collider2D::VisitFields(FieldVisitor& fields) {
    fields("isTrigger", isTrigger_)("offset", offset_)("moving", moving_);
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    const Matrix2D toWorld = GetTransform().LocalToWorldMatrix();
    if (toWorld.Determinant() == 0.0f) return false;
    return ContainsLocal(toWorld.Inverse().MultiplyPoint(Vector3(world)).XY());
}

std::optional<float> Collider2D::IntersectSegment(Vector2 from, Vector2 to) const {
    const Matrix2D toWorld = GetTransform().LocalToWorldMatrix();
    if (toWorld.Determinant() == 0.0f) return std::nullopt;
    const Matrix2D toLocal = toWorld.Inverse();
    // An affine map keeps shares of a segment's length, so the local answer holds in world.
    return IntersectLocal(toLocal.MultiplyPoint(Vector3(from)).XY(),
                          toLocal.MultiplyPoint(Vector3(to)).XY());
}

}  // namespace Platform
