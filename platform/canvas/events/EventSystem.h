#pragma once
// The pointer event system of the canvases: once a frame it reads the touches, hit-tests the
// canvases' raycast targets (the top one wins: higher sorting order first, then what draws
// later, which is the later sibling; inactive nodes, disabled graphics, graphics that are no
// raycast target and groups that do not block raycasts are never hit) and sends the handler
// interfaces of PointerHandlers.h their events:
//   press    down to the hit's down handler (the press goes to its click handler if none);
//            the drag handler found, if any, gets initialize-potential-drag;
//   move     once the pointer has moved pixelDragThreshold from its press position, the drag
//            handler gets begin-drag, and the press can no longer click; a press held by
//            another node than the drag's gets its up at once; then drag on every move;
//   release  up to the press, then click when the release lands on the node whose click
//            handler took the press, then end-drag when dragging;
//   cancel   up and end-drag, never a click.
// It also keeps the selected node (a press elsewhere deselects it; selectables select
// themselves) and hands that node the frame's typed text.
// The renderer and scenes are the program's; the renderer outlives this system.

#include <memory>
#include <vector>

#include "platform/canvas/RaycastTarget.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/engine/Node.h"
#include "platform/input/Input.h"

namespace Platform {

class CanvasRenderer;
class SceneManager;

class EventSystem {
public:
    EventSystem(std::shared_ptr<Input> input, std::shared_ptr<SceneManager> scenes,
                CanvasRenderer& renderer);

    // Once a frame, before the scenes tick: updates the input, then sends the events.
    void Process();

    Input& GetInput() const { return *input_; }

    // Screen pixels a press has to move before it becomes a drag.
    float PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(float pixels) { pixelDragThreshold_ = pixels; }

    // The top target at a screen point, as of the last collection of raycast targets.
    const RaycastTarget* RaycastTop(Vector2 screenPoint) const;
    // Whether a UI element takes raycasts at the point (the board ignores such touches).
    bool IsPointerOverUI(Vector2 screenPoint) const { return RaycastTop(screenPoint) != nullptr; }
    // Whether the pointer with this id is down over a UI element.
    bool IsPointerOverUI(int pointerId) const;

    // Null while a pointer is up.
    const PointerEventData* PointerData(int pointerId) const;

    Node* CurrentSelected() const { return selected_.Get(); }
    // Deselects the current node, then selects this one (null selects nothing).
    void SetSelectedNode(Node* node);

    // The node of an active, enabled component implementing H on node or its nearest
    // ancestor; null when there is none.
    template <class H>
    static Node* FindHandlerNode(Node* node) {
        for (; node != nullptr; node = node->Parent()) {
            if (HandlerOn<H>(*node) != nullptr) return node;
        }
        return nullptr;
    }

    // Calls f on every active, enabled component of node implementing H; false when none.
    template <class H, class F>
    static bool Execute(Node* node, F&& f) {
        if (node == nullptr) return false;
        std::vector<H*> handlers;
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (!component.IsActiveAndEnabled()) continue;
            if (H* handler = dynamic_cast<H*>(&component)) handlers.push_back(handler);
        }
        // Handlers may destroy what they are on; the tree keeps a running call alive.
        for (H* handler : handlers) f(*handler);
        return !handlers.empty();
    }

private:
    template <class H>
    static H* HandlerOn(const Node& node) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            Component& component = node.ComponentAt(i);
            if (!component.IsActiveAndEnabled()) continue;
            if (H* handler = dynamic_cast<H*>(&component)) return handler;
        }
        return nullptr;
    }

    Node* HitNode(Vector2 screenPoint) const;
    PointerEventData& DataFor(int pointerId);
    void Press(PointerEventData& data, const Touch& touch);
    void Move(PointerEventData& data, const Touch& touch);
    void Release(PointerEventData& data, bool cancelled);
    void DeliverText();

    std::shared_ptr<Input> input_;
    std::shared_ptr<SceneManager> scenes_;
    CanvasRenderer* renderer_;
    float pixelDragThreshold_ = 10.0f;
    std::vector<PointerEventData> pointers_;
    NodeRef selected_;
    bool selecting_ = false;
};

}  // namespace Platform
