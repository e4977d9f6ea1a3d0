#pragma once
// The board's reading of the first touch: a press that does not start over the UI is a tap,
// a move past dragSensitivity (squared world units) from the tap is a drag, a hold of
// pressDelay seconds is a long press that fires once and makes the touch ignore its moves,
// and the release ends it. Positions go out in world space through the board camera.

#include <functional>
#include <memory>

#include "platform/canvas/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/input/Touch.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {
class EventSystem;
class Input;
}  // namespace Platform

namespace Tarnwell::Game::Board {

class InputController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", InputController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::Camera> camera;
    float pressDelay = 0.6f;
    float dragSensitivity = 0.1f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Observable<Platform::Vector2> OnTap() const { return onTap_; }
    Platform::Observable<Platform::Vector2> OnDrag() const { return onDrag_; }
    Platform::Observable<Platform::Vector2> OnEnd() const { return onEnd_; }
    Platform::Observable<void> OnPress() const { return onPress_; }

    // One frame: the first touch, or none, and the frame's scaled time.
    void Poll(const Platform::Touch* touch, double deltaTime);
    // Whether a screen point is over the UI; the event system's answer unless replaced.
    void SetUiHitTest(std::function<bool(Platform::Vector2)> hitTest) {
        uiHitTest_ = std::move(hitTest);
    }

    bool IsPressing() const { return isPressing_; }
    bool IsPressed() const { return isPressed_; }
    bool IsDrag() const { return isDrag_; }
    float PressTime() const { return pressTime_; }

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    Platform::Vector3 ToWorld(Platform::Vector2 screen) const;
    bool IsOverUi(Platform::Vector2 screen) const;
    void Tap(Platform::Vector2 screen);
    void Drag(Platform::Vector2 screen);
    void End(Platform::Vector2 screen);

    std::shared_ptr<Platform::Input> input_;
    // Weak: the event system holds the scenes, whose scope holds this controller.
    std::weak_ptr<Platform::EventSystem> events_;
    std::function<bool(Platform::Vector2)> uiHitTest_;
    bool isPressing_ = false;
    bool isPressed_ = false;
    bool isDrag_ = false;
    float pressTime_ = 0.0f;
    Platform::Vector3 tapPosition_;
    Platform::Subject<Platform::Vector2> onTap_;
    Platform::Subject<Platform::Vector2> onDrag_;
    Platform::Subject<Platform::Vector2> onEnd_;
    Platform::Subject<void> onPress_;
};

}  // namespace Tarnwell::Game::Board
