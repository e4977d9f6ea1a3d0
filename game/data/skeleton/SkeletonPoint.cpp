#include "game/data/skeleton/SkeletonPoint.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/Skeleton.h"

namespace ZazeZode::Game {

SkeletonPoint::SkeletonPoint(int id, const Platform::Skeleton& skeleton, const Platform::Slot* slot,
                             const Platform::Transform* root, Platform::Vector3 rendererScale)
    : id_(id),
      slot_(slot),
      bone_(slot != nullptr ? &skeleton.BoneOf(*slot) : nullptr),
      attachment_(slot != nullptr ? slot->Attachment() : nullptr),
      rendererScale_(std::fabs(rendererScale.x), std::fabs(rendererScale.y),
                     std::fabs(rendererScale.z)) {
    if (root != nullptr) root_ = root->GetNode().weak_from_this();
}

const Platform::Transform* SkeletonPoint::Root() const {
    std::shared_ptr<const Platform::Node> node = root_.lock();
    return node != nullptr && !node->IsDestroyed() ? &node->GetTransform() : nullptr;
}

std::string SkeletonPoint::SlotName() const {
    return slot_ != nullptr ? slot_->Data().name : std::string();
}

std::string SkeletonPoint::AttachmentName() const {
    return attachment_ != nullptr ? attachment_->name : std::string();
}

float SkeletonPoint::ScaleX() const {
    const Platform::Transform* root = Root();
    return root != nullptr ? root->LocalScale().x : 0.0f;
}

Platform::Vector2 SkeletonPoint::LocalFloat2() const {
    if (attachment_ == nullptr || !attachment_->IsPoint() || bone_ == nullptr) return {};
    const Platform::Vector3 at =
        bone_->WorldMatrix().MultiplyPoint({attachment_->x, attachment_->y, 0.0f});
    return {at.x * ScaleX() * rendererScale_.x, at.y * rendererScale_.y};
}

Platform::Vector3 SkeletonPoint::LocalVector2() const {
    const Platform::Vector2 local = LocalFloat2();
    return {local.x, local.y, 0.0f};
}

Platform::Vector3 SkeletonPoint::LocalVector3() const {
    const Platform::Vector2 local = LocalFloat2();
    return {local.x, local.y, local.y};
}

Platform::Vector2 SkeletonPoint::WorldFloat2() const {
    const Platform::Transform* root = Root();
    if (root == nullptr) return {};
    const Platform::Vector3 at = root->Position();
    const Platform::Vector2 local = LocalFloat2();
    return {at.x + local.x, at.y + local.y};
}

Platform::Vector3 SkeletonPoint::WorldVector2() const {
    const Platform::Transform* root = Root();
    return root != nullptr ? root->Position() + LocalVector2() : Platform::Vector3();
}

Platform::Vector3 SkeletonPoint::WorldVector3() const {
    const Platform::Transform* root = Root();
    return root != nullptr ? root->Position() + LocalVector3() : Platform::Vector3();
}

Platform::Vector3 SkeletonPoint::Direction() const {
    if (bone_ == nullptr) return {};
    const Platform::Vector3 bone{bone_->WorldX(), bone_->WorldY(), 0.0f};
    const Platform::Transform* root = Root();
    const Platform::Vector3 world = root != nullptr ? root->TransformPoint(bone) : bone;
    return world - WorldVector2();
}

Platform::Vector3 SkeletonPoint::Scale() const {
    const float x = bone_ != nullptr ? bone_->pose.scaleX : 1.0f;
    return {x, x, 1.0f};
}

}  // namespace ZazeZode::Game
