#include "platform/skeleton/BoneFollower.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"

namespace Platform {

bool BoneFollower::Refresh() {
    SkeletonComponent* renderer = skeletonRenderer_.Get();
    Skeleton* skeleton = renderer != nullptr ? renderer->GetSkeleton() : nullptr;
    const Bone* bone = skeleton != nullptr ? skeleton->FindBone(boneName_) : nullptr;
    if (bone == nullptr) return false;
    const Matrix2D toWorld = renderer->SkeletonToWorld() * bone->WorldMatrix();
    Transform& transform = GetTransform();
    transform.SetPosition({toWorld.tx, toWorld.ty, transform.Position().z});
    if (followRotation_) transform.SetRotation(toWorld.RotationDegrees());
    return true;
}

void BoneFollower::LateUpdate(const FrameTime& /*time*/) {
    Refresh();
}

void BoneFollower::VisitFields(FieldVisitor& fields) {
    fields("skeletonRenderer", skeletonRenderer_);
    fields("boneName", boneName_);
    fields("followRotation", followRotation_);
}

}  // namespace Platform
