#include "core/app/AreaUtils.h"

#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

namespace ZazeZode::Views {

namespace {

void PlaceAt(Platform::DebugOverlay& overlay, const Platform::Collider2D& collider,
             const Platform::Transform* optionalTransform) {
    const Platform::Transform& transform =
        optionalTransform != nullptr ? *optionalTransform : collider.GetTransform();
    const Platform::Vector2 offset = collider.Offset();
    overlay.SetMatrix(Platform::Matrix2D::TRS(transform.TransformPoint({offset.x, offset.y, 0.0f}),
                                              transform.Rotation(), transform.LossyScale()));
}

Platform::ColorF Inside(Platform::ColorF color, float alphaForInsides) {
    color.a *= alphaForInsides;
    return color;
}

}  // namespace

void AreaUtils::DrawCollider(Platform::DebugOverlay& overlay, Platform::ColorF color,
                             const Platform::Collider2D* collider, float alphaForInsides,
                             const Platform::Transform* optionalTransform) {
    if (collider == nullptr) return;
    if (const auto* circle = dynamic_cast<const Platform::CircleCollider2D*>(collider)) {
        DrawSphereCollider(overlay, color, *circle, alphaForInsides, optionalTransform);
    } else if (const auto* box = dynamic_cast<const Platform::BoxCollider2D*>(collider)) {
        DrawBoxCollider(overlay, color, *box, alphaForInsides, optionalTransform);
    }
}

void AreaUtils::DrawSphereCollider(Platform::DebugOverlay& overlay, Platform::ColorF color,
                                   const Platform::CircleCollider2D& collider,
                                   float alphaForInsides,
                                   const Platform::Transform* optionalTransform) {
    PlaceAt(overlay, collider, optionalTransform);
    overlay.SetColor(color);
    overlay.DrawWireSphere({}, collider.Radius());
    overlay.SetColor(Inside(color, alphaForInsides));
    overlay.DrawSphere({}, collider.Radius());
}

void AreaUtils::DrawBoxCollider(Platform::DebugOverlay& overlay, Platform::ColorF color,
                                const Platform::BoxCollider2D& collider, float alphaForInsides,
                                const Platform::Transform* optionalTransform) {
    PlaceAt(overlay, collider, optionalTransform);
    const Platform::Vector3 size{collider.Size().x, collider.Size().y, 0.0f};
    overlay.SetColor(color);
    overlay.DrawWireCube({}, size);
    overlay.SetColor(Inside(color, alphaForInsides));
    overlay.DrawCube({}, size);
}

}  // namespace ZazeZode::Views
