#pragma once
// One touch as a frame sees it. Positions are screen points (pixels, y up from the
// bottom-left), the same space as raycasts and cameras' screen points.

#include "platform/engine/Vector2.h"
#include "platform/input/TouchPhase.h"

namespace Platform {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Platform
