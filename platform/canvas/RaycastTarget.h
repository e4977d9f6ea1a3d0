#pragma once
// A graphic that pointer raycasts can hit, as the canvas renderer last walked it: its box on
// screen, the clip of the masks above it, the canvas order it draws at and its place in the
// drawing, and the state of its groups. The pointer event system hit-tests these, top first.

#include <optional>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Rect.h"

namespace Platform {

class Canvas;

struct RaycastTarget {
    ComponentRef<Graphic> graphic;
    ComponentRef<Canvas> canvas;
    // Screen points (y up): the rect's bounding box, and the masks' clip when there is one.
    Rect screenRect;
    std::optional<Rect> clip;
    int sortingOrder = 0;
    // Increases in drawing order within one sorting order.
    int sequence = 0;
    GroupState group;

    // Inside the box and the clip, and the graphic lets the point hit.
    bool Hits(Vector2 screenPoint) const;
};

}  // namespace Platform
