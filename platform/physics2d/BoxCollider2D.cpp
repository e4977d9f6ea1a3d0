#include "platform/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace Platform {

void BoxCollider2D::VisitFields(FieldVisitor& fields) {
    Collider2D::VisitFields(fields);
    fields("size", size_);
}

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    const Vector2 d = local - Offset();
    return std::abs(d.x) <= std::abs(size_.x) * 0.5f && std::abs(d.y) <= std::abs(size_.y) * 0.5f;
}

std::optional<float> BoxCollider2D::IntersectLocal(Vector2 from, Vector2 to) const {
    const Vector2 half = {std::abs(size_.x) * 0.5f, std::abs(size_.y) * 0.5f};
    const Vector2 low = Offset() - half;
    const Vector2 high = Offset() + half;
    const float start[2] = {from.x, from.y};
    const float delta[2] = {to.x - from.x, to.y - from.y};
    const float lows[2] = {low.x, low.y};
    const float highs[2] = {high.x, high.y};
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0.0f) {
            if (start[axis] < lows[axis] || start[axis] > highs[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lows[axis] - start[axis]) / delta[axis];
        float t1 = (highs[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

ColliderShape BoxCollider2D::WorldShape() const {
    const Matrix2D toWorld = GetTransform().LocalToWorldMatrix();
    const Vector2 half = size_ * 0.5f;
    const Vector2 c = Offset();
    ColliderShape shape;
    const Vector2 local[4] = {{c.x - half.x, c.y - half.y},
                              {c.x - half.x, c.y + half.y},
                              {c.x + half.x, c.y + half.y},
                              {c.x + half.x, c.y - half.y}};
    for (int i = 0; i < 4; ++i) shape.corners[i] = toWorld.MultiplyPoint(Vector3(local[i])).XY();
    shape.center = toWorld.MultiplyPoint(Vector3(c)).XY();
    return shape;
}

}  // namespace Platform
