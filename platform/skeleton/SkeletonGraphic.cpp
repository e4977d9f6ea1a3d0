#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/canvas/GraphicDrawContext.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/skeleton/SkeletonDrawing.h"

namespace Platform {

float SkeletonGraphic::MeshScale() const {
    const float dataScale = Data() ? Data()->scale : 1.0f;
    return scale_ / dataScale;
}

Matrix2D SkeletonGraphic::SkeletonToWorld() const {
    const float scale = MeshScale();
    return GetTransform().LocalToWorldMatrix() * Matrix2D::TRS({}, 0.0f, {scale, scale, 1.0f});
}

bool SkeletonGraphic::FitRectToBounds() {
    RectTransform* rect = GetNode().GetRectTransform();
    Skeleton* skeleton = GetSkeleton();
    if (rect == nullptr || skeleton == nullptr) return false;
    const Rect bounds = skeleton->GetBounds();
    if (!(bounds.width > 0.0f) || !(bounds.height > 0.0f)) return false;
    const float scale = MeshScale();
    rect->SetPivot({-bounds.x / bounds.width, -bounds.y / bounds.height});
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, bounds.width * scale);
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, bounds.height * scale);
    return true;
}

void SkeletonGraphic::Draw(DrawList& list, const Matrix2D& worldToTarget, TextureCache& textures,
                           float alpha) {
    if (!IsActiveAndEnabled()) return;
    Skeleton* skeleton = GetSkeleton();
    if (skeleton == nullptr) return;
    DrawSkeleton(*skeleton, worldToTarget * SkeletonToWorld(), ColorF(1.0f, 1.0f, 1.0f, alpha),
                 textures, list, ScratchMesh());
}

void SkeletonGraphic::DrawInCanvas(GraphicDrawContext& context) {
    Draw(context.List(), context.WorldToPixels(), context.Textures(), context.Alpha());
}

void SkeletonGraphic::VisitFields(FieldVisitor& fields) {
    SkeletonComponent::VisitFields(fields);
    fields("scale", scale_);
    fields("allowMultipleCanvasRenderers", allowMultipleCanvasRenderers_);
}

}  // namespace Platform
