#pragma once
// Keeps its node on a bone of a skeleton after every frame's animation, optionally turned
// with it: how a sprite (an equipped item) rides on a skeleton.

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/types/TypeName.h"

namespace Platform {

class BoneFollower final : public Component {
    BUNKER_TYPE("Platform", BoneFollower, "Platform")

public:
    SkeletonComponent* SkeletonRenderer() const { return skeletonRenderer_.Get(); }
    void SetSkeletonRenderer(SkeletonComponent* renderer) { skeletonRenderer_ = renderer; }
    const std::string& BoneName() const { return boneName_; }
    void SetBoneName(std::string name) { boneName_ = std::move(name); }
    bool FollowRotation() const { return followRotation_; }
    void SetFollowRotation(bool follow) { followRotation_ = follow; }

    // Places the node now; false when there is nothing to follow.
    bool Refresh();

    void VisitFields(FieldVisitor& fields) override;

protected:
    void LateUpdate(const FrameTime& time) override;

private:
    ComponentRef<SkeletonComponent> skeletonRenderer_;
    std::string boneName_;
    bool followRotation_ = true;
};

}  // namespace Platform
