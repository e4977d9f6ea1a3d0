#pragma once
// A 2D shape on a node, in the node's own space (moved, turned and scaled with it), on the
// node's layer. Queries find it while it is enabled on an active node. A trigger reports
// overlaps through ITriggerListener2D instead of blocking; overlaps are only looked for
// around moving colliders (the dragged item), so shapes that stand still never report each
// other. No forces, bodies or collisions are simulated.

#include <array>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector2.h"

namespace Platform {

// A collider's outline in world space: a parallelogram (four corners in order) or a circle.
struct ColliderShape {
    bool isCircle = false;
    std::array<Vector2, 4> corners;
    Vector2 center;
    float radius = 0.0f;
};

class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 value) { offset_ = value; }
    bool IsMoving() const { return moving_; }
    void SetMoving(bool value) { moving_ = value; }

    bool OverlapPoint(Vector2 world) const;
    // Where the segment from `from` to `to` (world) first meets the shape, as a share of
    // its length: 0 when it starts inside; empty when it misses.
    std::optional<float> IntersectSegment(Vector2 from, Vector2 to) const;
    virtual ColliderShape WorldShape() const = 0;

    void VisitFields(FieldVisitor& fields) override;

protected:
    virtual bool ContainsLocal(Vector2 local) const = 0;
    virtual std::optional<float> IntersectLocal(Vector2 from, Vector2 to) const = 0;

private:
    bool isTrigger_ = false;
    bool moving_ = false;
    Vector2 offset_;
};

}  // namespace Platform
