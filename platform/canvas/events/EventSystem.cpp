#include "platform/canvas/events/EventSystem.h"

#include <algorithm>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

EventSystem::EventSystem(std::shared_ptr<Input> input, std::shared_ptr<SceneManager> scenes,
                         CanvasRenderer& renderer)
    : input_(std::move(input)), scenes_(std::move(scenes)), renderer_(&renderer) {}

const RaycastTarget* EventSystem::RaycastTop(Vector2 screenPoint) const {
    const RaycastTarget* top = nullptr;
    for (const RaycastTarget& target : renderer_->RaycastTargets()) {
        if (top != nullptr &&
            (target.sortingOrder < top->sortingOrder ||
             (target.sortingOrder == top->sortingOrder && target.sequence < top->sequence))) {
            continue;
        }
        // The box first: it rules out nearly every target without touching the graphic.
        if (!target.group.blocksRaycasts || !target.screenRect.Contains(screenPoint)) continue;
        if (target.Hits(screenPoint)) top = &target;
    }
    return top;
}

Node* EventSystem::HitNode(Vector2 screenPoint) const {
    const RaycastTarget* top = RaycastTop(screenPoint);
    if (top == nullptr) return nullptr;
    Graphic* graphic = top->graphic.Get();
    return graphic != nullptr ? &graphic->GetNode() : nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data != nullptr && data->pointerCurrentRaycast.Get() != nullptr;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    for (const PointerEventData& data : pointers_) {
        if (data.pointerId == pointerId) return &data;
    }
    return nullptr;
}

PointerEventData& EventSystem::DataFor(int pointerId) {
    for (PointerEventData& data : pointers_) {
        if (data.pointerId == pointerId) return data;
    }
    PointerEventData& data = pointers_.emplace_back();
    data.pointerId = pointerId;
    return data;
}

void EventSystem::Process() {
    input_->Update();
    const std::vector<Touch>& touches = input_->Touches();
    const bool pressOrRelease = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended ||
               t.phase == TouchPhase::Cancelled;
    });
    // The tree may have changed since the last frame was drawn; presses and releases hit
    // what is there now. Moves make do with the last targets: the walk costs far more than
    // a hit test, and a drag does not need it.
    if (pressOrRelease) renderer_->CollectRaycastTargets(*scenes_);

    // Only Update changes the touches, so handlers cannot disturb this loop.
    for (const Touch& touch : touches) {
        PointerEventData& data = DataFor(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(data, touch);
                break;
            case TouchPhase::Moved:
                Move(data, touch);
                break;
            case TouchPhase::Stationary:
                data.delta = Vector2::Zero();
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                Move(data, touch);
                Release(DataFor(touch.fingerId), touch.phase == TouchPhase::Cancelled);
                std::erase_if(pointers_, [&touch](const PointerEventData& d) {
                    return d.pointerId == touch.fingerId;
                });
                break;
        }
    }
    DeliverText();
}

void EventSystem::Press(PointerEventData& data, const Touch& touch) {
    data = PointerEventData{};
    data.eventSystem = this;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.pressPosition = touch.position;
    Node* hit = HitNode(touch.position);
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    data.eligibleForClick = true;

    if (FindHandlerNode<ISelectHandler>(hit) != selected_.Get()) SetSelectedNode(nullptr);

    const int id = data.pointerId;
    Node* down = FindHandlerNode<IPointerDownHandler>(hit);
    Node* click = FindHandlerNode<IPointerClickHandler>(hit);
    Node* drag = FindHandlerNode<IDragHandler>(hit);
    NodeRef downRef = down;
    NodeRef clickRef = click;
    NodeRef dragRef = drag;
    Execute<IPointerDownHandler>(down,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(DataFor(id)); });
    PointerEventData& after = DataFor(id);
    after.pointerPress = downRef ? downRef : clickRef;
    after.pointerClick = clickRef;
    after.pointerDrag = dragRef;
    Execute<IInitializePotentialDragHandler>(
        dragRef.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(DataFor(id)); });
}

void EventSystem::Move(PointerEventData& data, const Touch& touch) {
    const int id = data.pointerId;
    data.eventSystem = this;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    if (touch.deltaPosition != Vector2::Zero())
        data.pointerCurrentRaycast = HitNode(touch.position);
    if (data.pointerDrag && !data.dragging &&
        (touch.position - data.pressPosition).Length() >= pixelDragThreshold_) {
        data.dragging = true;
        data.eligibleForClick = false;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(DataFor(id)); });
        PointerEventData& after = DataFor(id);
        if (after.pointerPress && !(after.pointerPress == after.pointerDrag)) {
            NodeRef press = after.pointerPress;
            after.pointerPress.Reset();
            Execute<IPointerUpHandler>(press.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(DataFor(id)); });
        }
    }
    PointerEventData& now = DataFor(id);
    if (now.dragging && now.delta != Vector2::Zero()) {
        Execute<IDragHandler>(now.pointerDrag.Get(),
                              [&](IDragHandler& h) { h.OnDrag(DataFor(id)); });
    }
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    const int id = data.pointerId;
    const NodeRef press = data.pointerPress;
    const NodeRef click = data.pointerClick;
    const NodeRef drag = data.dragging ? data.pointerDrag : NodeRef();
    const bool clickable =
        !cancelled && data.eligibleForClick && click &&
        FindHandlerNode<IPointerClickHandler>(data.pointerCurrentRaycast.Get()) == click.Get();
    Execute<IPointerUpHandler>(press.Get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(DataFor(id)); });
    if (clickable) {
        Execute<IPointerClickHandler>(
            click.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(DataFor(id)); });
    }
    Execute<IEndDragHandler>(drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(DataFor(id)); });
}

void EventSystem::SetSelectedNode(Node* node) {
    // A handler that selects while being told of a selection change would recurse.
    if (selecting_ || selected_.Get() == node) return;
    selecting_ = true;
    NodeRef previous = selected_;
    selected_ = node;
    Execute<IDeselectHandler>(previous.Get(), [this](IDeselectHandler& h) { h.OnDeselect(*this); });
    Execute<ISelectHandler>(selected_.Get(), [this](ISelectHandler& h) { h.OnSelect(*this); });
    selecting_ = false;
}

void EventSystem::DeliverText() {
    Node* selected = selected_.Get();
    ITextInputHandler* handler = selected != nullptr && selected->ActiveInHierarchy()
                                     ? HandlerOn<ITextInputHandler>(*selected)
                                     : nullptr;
    const bool wants = handler != nullptr && handler->WantsTextInput();
    input_->SetTextInputActive(wants);
    if (!wants) return;
    if (!input_->InputString().empty() || !input_->KeysDown().empty()) {
        handler->OnTextInput(*this, input_->InputString(), input_->KeysDown());
    }
}

}  // namespace Platform
