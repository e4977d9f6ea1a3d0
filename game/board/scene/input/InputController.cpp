/*
 * Turns the first touch into tap, drag, long-press and end events in world space. Update hands the
 * touch to Poll, which acts on its phase and then advances the hold timer. Between frames
 * isPressing_ says that a hold is being timed, isPressed_ that it has fired, and isDrag_ that the
 * touch has moved far enough.
 */
#include "game/board/scene/input/InputController.h"

#include "platform/canvas/events/EventSystem.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/input/Input.h"

namespace Tarnwell::Game::Board {

void InputController::VisitFields(Platform::FieldVisitor& fields) {
    fields("camera", camera)("pressDelay", pressDelay)("dragSensitivity", dragSensitivity);
}

void InputController::Inject(Platform::IObjectResolver& resolver) {
    input_ = resolver.ResolveOptional<Platform::Input>();
    events_ = resolver.ResolveOptional<Platform::EventSystem>();
}

void InputController::Update(const Platform::FrameTime& time) {
    const Platform::Touch* touch =
        input_ && input_->TouchCount() > 0 ? &input_->GetTouch(0) : nullptr;
    Poll(touch, time.deltaTime);
}

void InputController::Poll(const Platform::Touch* touch, double deltaTime) {
    if (touch == nullptr) return;
    switch (touch->phase) {
        case Platform::TouchPhase::Began:
            Tap(touch->position);
            break;
        case Platform::TouchPhase::Moved:
            Drag(touch->position);
            break;
        case Platform::TouchPhase::Ended:
            End(touch->position);
            break;
        case Platform::TouchPhase::Cancelled:
            isPressing_ = false;
            break;
        default:
            break;
    }
    // The timer runs after the phase is handled, so the frame of the tap already counts. With
    // pressDelay 0.6 and frames of 0.25 s it reads 0.25, 0.5, 0.75 and fires on the third.
    if (!isPressing_) return;
    pressTime_ += static_cast<float>(deltaTime);
    if (pressDelay <= pressTime_) {
        isPressing_ = false;
        isPressed_ = true;
        onPress_.OnNext();
    }
}

Platform::Vector3 InputController::ToWorld(Platform::Vector2 screen) const {
    const Platform::Vector3 point(screen.x, screen.y, 0.0f);
    const Platform::Camera* view = camera.Get();
    return view != nullptr ? view->ScreenToWorldPoint(point) : point;
}

// A hit test that was set replaces the event system; with neither, no point counts as UI.
bool InputController::IsOverUi(Platform::Vector2 screen) const {
    if (uiHitTest_) return uiHitTest_(screen);
    std::shared_ptr<Platform::EventSystem> events = events_.lock();
    return events && events->IsPointerOverUI(screen);
}

void InputController::Tap(Platform::Vector2 screen) {
    if (IsOverUi(screen)) return;
    const Platform::Vector3 world = ToWorld(screen);
    pressTime_ = 0.0f;
    isPressing_ = true;
    tapPosition_ = world;
    onTap_.OnNext(Platform::Vector2{world.x, world.y});
}

void InputController::Drag(Platform::Vector2 screen) {
    if (isPressed_) return;
    const Platform::Vector3 world = ToWorld(screen);
    const float dx = world.x - tapPosition_.x;
    const float dy = world.y - tapPosition_.y;
    // With the default 0.1, a move of (0.2, 0.2) gives 0.08 and is ignored, while (0.3, 0.2) gives
    // 0.13 and starts the drag. Once it has started, moves back near the tap still go out.
    if (!isDrag_ && dx * dx + dy * dy < dragSensitivity) return;
    isPressing_ = false;
    isDrag_ = true;
    onDrag_.OnNext(Platform::Vector2{world.x, world.y});
}

void InputController::End(Platform::Vector2 screen) {
    const Platform::Vector3 world = ToWorld(screen);
    // The flags are reset before the event goes out, so handlers see a finished touch.
    isPressing_ = false;
    isPressed_ = false;
    isDrag_ = false;
    onEnd_.OnNext(Platform::Vector2{world.x, world.y});
}

}  // namespace Tarnwell::Game::Board
