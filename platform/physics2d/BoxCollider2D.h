#pragma once
// A rectangle of `size` centred on the collider's offset.

#include "platform/physics2d/Collider2D.h"
#include "platform/types/TypeName.h"

namespace Platform {

class BoxCollider2D final : public Collider2D {
    BUNKER_TYPE("Platform", BoxCollider2D, "Platform")

public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 value) { size_ = value; }

    ColliderShape WorldShape() const override;
    void VisitFields(FieldVisitor& fields) override;

protected:
    bool ContainsLocal(Vector2 local) const override;
    std::optional<float> IntersectLocal(Vector2 from, Vector2 to) const override;

private:
    Vector2 size_ = {1.0f, 1.0f};
};

}  // namespace Platform
