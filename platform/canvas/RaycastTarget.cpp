#include "platform/canvas/RaycastTarget.h"

namespace Platform {

bool RaycastTarget::Hits(Vector2 screenPoint) const {
    const Graphic* target = graphic.Get();
    if (target == nullptr || !screenRect.Contains(screenPoint)) return false;
    if (clip && !clip->Contains(screenPoint)) return false;
    return target->IsRaycastLocationValid(screenPoint);
}

}  // namespace Platform
