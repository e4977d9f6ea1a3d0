#include "platform/skeleton/SkeletonComponents.h"

#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/PointFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Platform {

void RegisterSkeletonComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>();
    registry.Register<SkeletonGraphic>();
    registry.Register<PointFollower>();
    registry.Register<BoneFollower>();
}

}  // namespace Platform
