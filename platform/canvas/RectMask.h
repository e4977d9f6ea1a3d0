#pragma once
// Clips everything below its node (children and their subtrees, nested canvases included) to
// the node's rect, as a scroll view's viewport does. Masks nest: drawing is limited to the
// intersection. The clip is the rect's bounding box on screen, so a rotated mask clips to
// the box around it. The node's own graphics are not clipped by it.

#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Platform {

class RectMask final : public Component {
    BUNKER_TYPE("Platform", RectMask, "Platform")
};

}  // namespace Platform
