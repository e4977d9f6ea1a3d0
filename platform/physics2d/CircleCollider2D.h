#pragma once
// A circle of `radius` around the collider's offset. Under an uneven scale queries see the
// ellipse it becomes; overlaps between colliders use the circle of the larger scale.

#include "platform/physics2d/Collider2D.h"
#include "platform/types/TypeName.h"

namespace Platform {

class CircleCollider2D final : public Collider2D {
    BUNKER_TYPE("Platform", CircleCollider2D, "Platform")

public:
    float Radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }

    ColliderShape WorldShape() const override;
    void VisitFields(FieldVisitor& fields) override;

protected:
    bool ContainsLocal(Vector2 local) const override;
    std::optional<float> IntersectLocal(Vector2 from, Vector2 to) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Platform
