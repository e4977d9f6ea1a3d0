#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace Platform {

void CircleCollider2D::VisitFields(FieldVisitor& fields) {
    Collider2D::VisitFields(fields);
    fields("radius", radius_);
}

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
    const Vector2 d = local - Offset();
    return d.x * d.x + d.y * d.y <= radius_ * radius_;
}

std::optional<float> CircleCollider2D::IntersectLocal(Vector2 from, Vector2 to) const {
    const Vector2 f = from - Offset();
    const Vector2 d = to - from;
    const float c = f.x * f.x + f.y * f.y - radius_ * radius_;
    if (c <= 0.0f) return 0.0f;
    const float a = d.x * d.x + d.y * d.y;
    if (a == 0.0f) return std::nullopt;
    const float b = 2.0f * (f.x * d.x + f.y * d.y);
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return t;
}

ColliderShape CircleCollider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    ColliderShape shape;
    shape.isCircle = true;
    shape.center = transform.TransformPoint(Vector3(Offset())).XY();
    shape.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

}  // namespace Platform
