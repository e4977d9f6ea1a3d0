#pragma once
// The interfaces a component implements to receive pointer and selection events. A handler
// is found on the node under the pointer or its nearest ancestor that has one; every active,
// enabled component of that node implementing it receives the event.

#include <string>
#include <vector>

#include "platform/canvas/events/PointerEventData.h"
#include "platform/input/InputEvent.h"

namespace Platform {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A release over the same node whose click handler took the press, with no drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// At the press, to the node that would take a drag (a scroll view stops its inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Finds the drag receiver; only nodes with one can be dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(EventSystem& eventSystem) = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(EventSystem& eventSystem) = 0;
};

// The selected node's typed text and editing keys, once a frame while it wants them.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual bool WantsTextInput() const = 0;
    virtual void OnTextInput(EventSystem& eventSystem, const std::string& text,
                             const std::vector<InputKey>& keys) = 0;
};

}  // namespace Platform
