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

void SkeletonAnimation::Draw(SortedDrawList& list, const Matrix2D& worldToTarget,
                             TextureCache& textures) {
    if (!IsActiveAndEnabled()) return;
    Skeleton* skeleton = GetSkeleton();
    if (skeleton == nullptr) return;
    DrawSkeleton(*skeleton, worldToTarget * SkeletonToWorld(), Tinted(ColorF::White()), textures,
                 list.Begin(sortingLayer_, sortingOrder_), ScratchMesh());
}

void SkeletonAnimation::DrawWorld(GraphicDrawContext& context) {
    Skeleton* skeleton = GetSkeleton();
    if (skeleton == nullptr) return;
    DrawSkeleton(*skeleton, context.WorldToPixels() * SkeletonToWorld(), Tinted(ColorF::White()),
                 context.Textures(), context.List(), ScratchMesh());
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
