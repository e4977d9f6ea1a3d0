#pragma once
// Trigger areas in the debug overlay: a collider's outline in the colour given, and its
// inside in the same colour with the alpha scaled by alphaForInsides. The overlay's matrix
// is set to the collider's centre in world space with the transform's world rotation and
// scale (the collider's own transform unless another is given), and is left set.

#include "platform/canvas/DebugOverlay.h"
#include "platform/engine/ColorF.h"

namespace Platform {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class Transform;
}  // namespace Platform

namespace ZazeZode::Views {

struct AreaUtils {
    // Circles and boxes; nothing (matrix and colour untouched) for none or another kind.
    static void DrawCollider(Platform::DebugOverlay& overlay, Platform::ColorF color,
                             const Platform::Collider2D* collider, float alphaForInsides,
                             const Platform::Transform* optionalTransform = nullptr);
    static void DrawSphereCollider(Platform::DebugOverlay& overlay, Platform::ColorF color,
                                   const Platform::CircleCollider2D& collider,
                                   float alphaForInsides,
                                   const Platform::Transform* optionalTransform = nullptr);
    static void DrawBoxCollider(Platform::DebugOverlay& overlay, Platform::ColorF color,
                                const Platform::BoxCollider2D& collider, float alphaForInsides,
                                const Platform::Transform* optionalTransform = nullptr);
};

}  // namespace ZazeZode::Views
