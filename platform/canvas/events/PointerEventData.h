#pragma once
// What the pointer event system tells a handler about one pointer: where it is, where it was
// pressed, and which nodes took its press, click and drag.

#include "platform/engine/NodeRef.h"
#include "platform/engine/Vector2.h"

namespace Platform {

class EventSystem;

struct PointerEventData {
    EventSystem* eventSystem = nullptr;
    int pointerId = 0;
    // Screen points (y up).
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The top raycast target's node under the pointer now, and where the press landed.
    NodeRef pointerCurrentRaycast;
    NodeRef pointerPressRaycast;
    // The node that took the press (its down handler, else its click handler).
    NodeRef pointerPress;
    // The node whose click handler would take a click, found at the press.
    NodeRef pointerClick;
    NodeRef pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace Platform
