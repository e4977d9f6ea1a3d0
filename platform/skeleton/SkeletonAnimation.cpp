#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/canvas/GraphicDrawContext.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonDrawing.h"

namespace Platform {

Matrix2D SkeletonAnimation::SkeletonToWorld() const {
    return GetTransform().LocalToWorldMatrix();
}

void SkeletonAnimation::DrawPosed(DrawList& list, const Matrix2D& skeletonToTarget,
                                  TextureCache& textures, float alpha) {
    Skeleton* skeleton = GetSkeleton();
    if (skeleton == nullptr) return;
    DrawSkeleton(*skeleton, skeletonToTarget, Tinted(ColorF(1.0f, 1.0f, 1.0f, alpha)), textures,
                 list, ScratchMesh());
}

void SkeletonAnimation::DrawWorld(GraphicDrawContext& context) {
    DrawPosed(context.List(), context.ToPixels(), context.Textures(), context.Alpha());
}

void SkeletonAnimation::Draw(SortedDrawList& list, const Matrix2D& worldToTarget,
                             TextureCache& textures) {
    if (!IsActiveAndEnabled()) return;
    DrawPosed(list.Begin(sortingLayer_, sortingOrder_), worldToTarget * SkeletonToWorld(), textures,
              1.0f);
}

void SkeletonAnimation::DrawAll(Node& root, SortedDrawList& list, const Matrix2D& worldToTarget,
                                TextureCache& textures) {
    for (SkeletonAnimation* skeleton : root.GetComponentsInChildren<SkeletonAnimation>()) {
        skeleton->Draw(list, worldToTarget, textures);
    }
}

void SkeletonAnimation::VisitFields(FieldVisitor& fields) {
    SkeletonComponent::VisitFields(fields);
    fields("sortingLayer", sortingLayer_);
    fields("sortingOrder", sortingOrder_);
}

}  // namespace Platform
