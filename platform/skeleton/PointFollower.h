#pragma once
// Keeps its node on a point attachment of a skeleton (where a shot leaves, where a hit
// lands), after every frame's animation; optionally turned with it. Follows only while the
// slot's attachment of that name is a point; otherwise the node stays where it is.

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/types/TypeName.h"

namespace Platform {

class PointFollower final : public Component {
    BUNKER_TYPE("Platform", PointFollower, "Platform")

public:
    SkeletonComponent* SkeletonRenderer() const { return skeletonRenderer_.Get(); }
    void SetSkeletonRenderer(SkeletonComponent* renderer) { skeletonRenderer_ = renderer; }
    const std::string& SlotName() const { return slotName_; }
    void SetSlotName(std::string name) { slotName_ = std::move(name); }
    const std::string& PointAttachmentName() const { return pointAttachmentName_; }
    void SetPointAttachmentName(std::string name) { pointAttachmentName_ = std::move(name); }
    bool FollowRotation() const { return followRotation_; }
    void SetFollowRotation(bool follow) { followRotation_ = follow; }

    // Places the node now; false when there is nothing to follow.
    bool Refresh();

    void VisitFields(FieldVisitor& fields) override;

protected:
    void LateUpdate(const FrameTime& time) override;

private:
    ComponentRef<SkeletonComponent> skeletonRenderer_;
    std::string slotName_;
    std::string pointAttachmentName_;
    bool followRotation_ = true;
};

}  // namespace Platform
