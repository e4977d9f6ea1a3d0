#pragma once
// A canvas world with the pointer event system over it: tests queue pointer events, then run
// a frame (events first, then the scenes' tick, as the program does).

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/input/Input.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace CanvasTests {

class PointerWorld : public CanvasWorld {
protected:
    PointerWorld() {
        events_ = std::make_shared<Platform::EventSystem>(input_, scenes_, Renderer());
    }

    // A rect with an image that takes raycasts.
    static Platform::Node& AddImage(Platform::Node& parent, const std::string& name, float x,
                                    float y, float width, float height) {
        Platform::Node& node = AddRect(parent, name, x, y, width, height);
        node.AddComponent<Platform::CanvasImage>();
        return node;
    }

    void Step() {
        events_->Process();
        presenter_->Tick(Platform::FrameTime{1.0 / 60, 1.0 / 60, ++frame_});
    }
    void Down(float x, float y) { Push(Platform::InputEventKind::PointerDown, x, y); }
    void Move(float x, float y) { Push(Platform::InputEventKind::PointerMove, x, y); }
    void Up(float x, float y) { Push(Platform::InputEventKind::PointerUp, x, y); }
    void Cancel(float x, float y) { Push(Platform::InputEventKind::PointerCancel, x, y); }
    // Press and release at one point, a frame each.
    void Tap(float x, float y) {
        Down(x, y);
        Step();
        Up(x, y);
        Step();
    }

    std::string TopName(float x, float y) const {
        const Platform::RaycastTarget* top = events_->RaycastTop({x, y});
        return top != nullptr ? top->graphic->GetNode().Name() : "-";
    }

    void Push(Platform::InputEventKind kind, float x, float y) {
        input_->Queue().Push(Platform::InputEvent::Pointer(kind, 0, {x, y}));
    }

    std::shared_ptr<Platform::Input> input_ = std::make_shared<Platform::Input>();
    std::shared_ptr<Platform::EventSystem> events_;
};

}  // namespace CanvasTests
