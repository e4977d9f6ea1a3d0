#pragma once
// One marked place on a skeleton: a slot holding a point attachment (where a shot leaves, where
// a hit lands), named with a key and an optional number after a hyphen. Its position in the
// skeleton's drawing space and in the world, as the skeleton is posed now. Valid while the
// skeleton it was read from lives; the root may go (positions then read as without one).

#include <memory>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform {
class Bone;
class Node;
class Skeleton;
class Slot;
class Transform;
struct SkeletonAttachment;
}  // namespace Platform

namespace ZazeZode::Game {

class SkeletonPoint {
public:
    // root: the transform of the object that draws the skeleton, or none. Only the size of
    // rendererScale counts: mirroring comes from the root's x scale.
    SkeletonPoint(int id, const Platform::Skeleton& skeleton, const Platform::Slot* slot,
                  const Platform::Transform* root, Platform::Vector3 rendererScale);

    int Id() const { return id_; }
    const Platform::Slot* Slot() const { return slot_; }
    const Platform::Bone* Bone() const { return bone_; }
    const Platform::SkeletonAttachment* Attachment() const { return attachment_; }

    std::string SlotName() const;
    std::string AttachmentName() const;
    // The root's local x scale; 0 without a root.
    float ScaleX() const;
    // The point against its bone, scaled; (0, 0) when the attachment is not a point.
    Platform::Vector2 LocalFloat2() const;
    Platform::Vector3 LocalVector2() const;
    // z carries the y value, for depth by height.
    Platform::Vector3 LocalVector3() const;
    // The root's world position plus the local ones; zero without a root.
    Platform::Vector2 WorldFloat2() const;
    Platform::Vector3 WorldVector2() const;
    Platform::Vector3 WorldVector3() const;
    // From the point to its bone, in the world.
    Platform::Vector3 Direction() const;
    // The bone's x scale in x and y.
    Platform::Vector3 Scale() const;

private:
    const Platform::Transform* Root() const;

    int id_ = 0;
    const Platform::Slot* slot_ = nullptr;
    const Platform::Bone* bone_ = nullptr;
    const Platform::SkeletonAttachment* attachment_ = nullptr;
    std::weak_ptr<const Platform::Node> root_;
    Platform::Vector3 rendererScale_;
};

}  // namespace ZazeZode::Game
