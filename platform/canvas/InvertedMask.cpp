#include "platform/canvas/InvertedMask.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/render/MaskDrawing.h"

namespace Platform {

void InvertedMask::Inject(IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<AssetManager>();
    holeShape_.EnsureLoading(assets_.get());
}

Rect InvertedMask::HoleScreenRect() const {
    const RectTransform* hole = hole_.Get();
    if (hole == nullptr || !hole->GetNode().ActiveInHierarchy()) return {};
    const std::array<Vector3, 4> corners = hole->GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

void InvertedMask::Draw(GraphicDrawContext& context) {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) return;
    holeShape_.EnsureLoading(assets_ ? assets_.get() : context.Assets());
    const RectF area = context.PixelBounds(rectTransform->GetRect());
    ColorF tint = DrawnColor();
    tint.a *= context.Alpha();
    const Color color = tint.ToColor();

    const Rect hole = HoleScreenRect();
    if (hole.width <= 0.0f || hole.height <= 0.0f) {
        context.List().AddRect(area, color);
        return;
    }
    // The hole lives in world units of its own canvas: screen points for screen canvases.
    const Matrix2D& toPixels = context.WorldToPixels();
    const Vector3 a = toPixels.MultiplyPoint({hole.x, hole.y, 0.0f});
    const Vector3 b = toPixels.MultiplyPoint({hole.x + hole.width, hole.y + hole.height, 0.0f});
    const RectF holePixels{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                           std::fabs(b.y - a.y)};
    const std::shared_ptr<const Sprite> shape = holeShape_.Get();
    if (softEdge_ && shape && shape->image) {
        const TextureId inverted = context.InvertedTextureOf(shape->image);
        if (inverted.IsValid()) {
            AddInvertedShapeMask(context.List(), area, holePixels, color, inverted, shape->rect);
            return;
        }
    }
    AddInvertedRectMask(context.List(), area, holePixels, color);
}

bool InvertedMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    const Rect hole = HoleScreenRect();
    if (hole.width <= 0.0f || hole.height <= 0.0f) return true;
    return !hole.Contains(screenPoint);
}

}  // namespace Platform
