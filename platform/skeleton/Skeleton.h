#pragma once
// One posable instance of a SkeletonData: bones with their current local placement and the
// world placement derived through their parents (in skeleton space, the space of the node
// that renders it), slots with their colour and shown attachment, and an overall colour.
//
// Each slot keeps a base (its setup attachment and colour, which SetAttachment and
// SetSlotColor change for this instance) that every animation frame starts from, so a
// change made in code survives animations that do not key that slot.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/ColorF.h"
#include "platform/engine/Matrix2D.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/skeleton/SkeletonData.h"

namespace Platform {

struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

class Bone {
public:
    Bone(const BoneData& data, int parent);

    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int ParentIndex() const { return parent_; }

    BonePose pose;

    // Valid after Skeleton::UpdateWorldTransform.
    const Matrix2D& WorldMatrix() const { return world_; }
    float WorldX() const { return world_.tx; }
    float WorldY() const { return world_.ty; }
    float WorldRotation() const { return world_.RotationDegrees(); }
    float WorldScaleX() const { return world_.Scale().x; }
    float WorldScaleY() const { return world_.Scale().y; }
    // A point in the bone's space, in skeleton space.
    Vector2 LocalToSkeleton(Vector2 local) const;

private:
    friend class Skeleton;
    const BoneData* data_;
    int parent_;
    Matrix2D world_;
};

class Slot {
public:
    Slot(const SlotData& data, int bone);

    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int BoneIndex() const { return bone_; }

    // The current pose.
    ColorF color;
    int attachment = -1;
    // Null when the slot shows nothing.
    const SkeletonAttachment* Attachment() const;

    ColorF baseColor;
    int baseAttachment = -1;

private:
    const SlotData* data_;
    int bone_;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

    // Null when there is none of that name.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;
    Bone& BoneOf(const Slot& slot) { return bones_[static_cast<std::size_t>(slot.BoneIndex())]; }
    const Bone& BoneOf(const Slot& slot) const {
        return bones_[static_cast<std::size_t>(slot.BoneIndex())];
    }

    // Shows the named attachment on the slot (an empty name shows none) for this instance;
    // false when the slot or the attachment does not exist.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // Null when the slot or attachment does not exist.
    const SkeletonAttachment* GetAttachment(std::string_view slotName,
                                            std::string_view attachmentName) const;
    bool SetSlotColor(std::string_view slotName, ColorF color);

    ColorF color;

    // Bones to their data, slots to their base.
    void SetToSetupPose();
    void UpdateWorldTransform();

    // Around every shown region's corners, in skeleton space (y up); an empty rect at the
    // origin when nothing is shown. Uses the world transforms as last updated.
    Rect GetBounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

// The four corners of a region in the bone's space: top-left, top-right, bottom-right,
// bottom-left.
void RegionCorners(const SkeletonAttachment& region, Vector2 (&corners)[4]);

}  // namespace Platform
