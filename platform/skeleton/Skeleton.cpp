#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

namespace Platform {

Bone::Bone(const BoneData& data, int parent) : data_(&data), parent_(parent) {}

Vector2 Bone::LocalToSkeleton(Vector2 local) const {
    const Vector3 point = world_.MultiplyPoint({local.x, local.y, 0.0f});
    return {point.x, point.y};
}

Slot::Slot(const SlotData& data, int bone)
    : color(data.color),
      attachment(data.attachment),
      baseColor(data.color),
      baseAttachment(data.attachment),
      data_(&data),
      bone_(bone) {}

const SkeletonAttachment* Slot::Attachment() const {
    if (attachment < 0 || attachment >= static_cast<int>(data_->attachments.size())) return nullptr;
    return &data_->attachments[static_cast<std::size_t>(attachment)];
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const BoneData& bone : data_->bones) bones_.emplace_back(bone, bone.parent);
    slots_.reserve(data_->slots.size());
    for (const SlotData& slot : data_->slots) slots_.emplace_back(slot, slot.bone);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
    return const_cast<Skeleton*>(this)->FindSlot(name);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) return false;
    const int index = attachmentName.empty() ? -1 : slot->Data().FindAttachment(attachmentName);
    if (!attachmentName.empty() && index < 0) return false;
    slot->baseAttachment = index;
    slot->attachment = index;
    return true;
}

const SkeletonAttachment* Skeleton::GetAttachment(std::string_view slotName,
                                                  std::string_view attachmentName) const {
    const Slot* slot = FindSlot(slotName);
    if (slot == nullptr) return nullptr;
    const int index = slot->Data().FindAttachment(attachmentName);
    return index < 0 ? nullptr : &slot->Data().attachments[static_cast<std::size_t>(index)];
}

bool Skeleton::SetSlotColor(std::string_view slotName, ColorF slotColor) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) return false;
    slot->baseColor = slotColor;
    slot->color = slotColor;
    return true;
}

void Skeleton::SetToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& data = bone.Data();
        bone.pose = BonePose{data.x, data.y, data.rotation, data.scaleX, data.scaleY};
    }
    for (Slot& slot : slots_) {
        slot.color = slot.baseColor;
        slot.attachment = slot.baseAttachment;
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        const Matrix2D local = Matrix2D::TRS({bone.pose.x, bone.pose.y, 0.0f}, bone.pose.rotation,
                                             {bone.pose.scaleX, bone.pose.scaleY, 1.0f});
        // Parents come first, so theirs is already up to date.
        bone.world_ = bone.parent_ < 0
                          ? local
                          : bones_[static_cast<std::size_t>(bone.parent_)].world_ * local;
    }
}

void RegionCorners(const SkeletonAttachment& region, Vector2 (&corners)[4]) {
    const Matrix2D placement = Matrix2D::TRS({region.x, region.y, 0.0f}, region.rotation,
                                             {region.scaleX, region.scaleY, 1.0f});
    const float halfWidth = region.width * 0.5f;
    const float halfHeight = region.height * 0.5f;
    const Vector2 local[4] = {{-halfWidth, halfHeight},
                              {halfWidth, halfHeight},
                              {halfWidth, -halfHeight},
                              {-halfWidth, -halfHeight}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 point = placement.MultiplyPoint({local[i].x, local[i].y, 0.0f});
        corners[i] = {point.x, point.y};
    }
}

Rect Skeleton::GetBounds() const {
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    bool any = false;
    for (const Slot& slot : slots_) {
        const SkeletonAttachment* attachment = slot.Attachment();
        if (attachment == nullptr || attachment->IsPoint()) continue;
        Vector2 corners[4];
        RegionCorners(*attachment, corners);
        const Bone& bone = BoneOf(slot);
        for (const Vector2& corner : corners) {
            const Vector2 point = bone.LocalToSkeleton(corner);
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
        any = true;
    }
    if (!any) return Rect{};
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Platform
