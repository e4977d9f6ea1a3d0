#include "platform/skeleton/PointFollower.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"

namespace Platform {

bool PointFollower::Refresh() {
    SkeletonComponent* renderer = skeletonRenderer_.Get();
    Skeleton* skeleton = renderer != nullptr ? renderer->GetSkeleton() : nullptr;
    if (skeleton == nullptr) return false;
    const Slot* slot = skeleton->FindSlot(slotName_);
    const SkeletonAttachment* point = skeleton->GetAttachment(slotName_, pointAttachmentName_);
    if (slot == nullptr || point == nullptr || !point->IsPoint()) return false;
    const Bone& bone = skeleton->BoneOf(*slot);
    const Matrix2D toWorld = renderer->SkeletonToWorld() * bone.WorldMatrix();
    const Vector3 world = toWorld.MultiplyPoint({point->x, point->y, 0.0f});
    Transform& transform = GetTransform();
    transform.SetPosition({world.x, world.y, transform.Position().z});
    if (followRotation_) transform.SetRotation(toWorld.RotationDegrees() + point->rotation);
    return true;
}

void PointFollower::LateUpdate(const FrameTime& /*time*/) {
    Refresh();
}

void PointFollower::VisitFields(FieldVisitor& fields) {
    fields("skeletonRenderer", skeletonRenderer_);
    fields("slotName", slotName_);
    fields("pointAttachmentName", pointAttachmentName_);
    fields("followRotation", followRotation_);
}

}  // namespace Platform
