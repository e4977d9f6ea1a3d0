#pragma once
// The UI variant of a skeleton: drawn by the canvas it stands in, at its node's pivot, in
// the canvas's hierarchy order among the graphics, faded by the canvas groups above it.
// Draw draws it without a canvas, given the map from world space (where the canvas's rect
// transforms live) to target pixels.
//
// scale is in canvas units per authored skeleton unit, so 1 shows the skeleton at the size
// its JSON gives. FitRectToBounds sizes and pivots the node's rectangle to the skeleton's
// bounds, so layout can place the skeleton like an image.

#include "platform/canvas/ICanvasDrawable.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/types/TypeName.h"

namespace Platform {

class SkeletonGraphic final : public SkeletonComponent, public ICanvasDrawable {
    BUNKER_TYPE("Platform", SkeletonGraphic, "Platform")

public:
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    // Whether the element may draw with several textures in one canvas element; a canvas
    // that batches by texture reads it. Drawing itself never depends on it.
    bool AllowMultipleCanvasRenderers() const { return allowMultipleCanvasRenderers_; }
    void SetAllowMultipleCanvasRenderers(bool allow) { allowMultipleCanvasRenderers_ = allow; }

    // Canvas units per skeleton unit.
    float MeshScale() const;
    Matrix2D SkeletonToWorld() const override;

    // False, changing nothing, without a rect transform, a skeleton or anything shown.
    bool FitRectToBounds();

    void Draw(DrawList& list, const Matrix2D& worldToTarget, TextureCache& textures,
              float alpha = 1.0f);
    void DrawInCanvas(GraphicDrawContext& context) override;

    void VisitFields(FieldVisitor& fields) override;

private:
    float scale_ = 1.0f;
    bool allowMultipleCanvasRenderers_ = false;
};

}  // namespace Platform
