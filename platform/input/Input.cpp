#include "platform/input/Input.h"

#include <algorithm>

namespace Platform {

Input::Input(std::shared_ptr<InputQueue> queue) : queue_(std::move(queue)) {
    if (!queue_) queue_ = std::make_shared<InputQueue>();
}

void Input::Update() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        const TouchPhase phase = touches_[i].phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) continue;
        touches_[kept] = touches_[i];
        touches_[kept].phase = TouchPhase::Stationary;
        touches_[kept].deltaPosition = Vector2::Zero();
        ++kept;
    }
    touches_.resize(kept);
    changed_.assign(kept, false);
    text_.clear();
    keys_.clear();
    while (!queue_->Empty()) {
        if (!Apply(queue_->Front())) break;
        queue_->Pop();
    }
}

Touch* Input::Find(int pointerId) {
    for (Touch& touch : touches_) {
        if (touch.fingerId == pointerId) return &touch;
    }
    return nullptr;
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEventKind::Text:
            text_ += event.text;
            return true;
        case InputEventKind::Key:
            keys_.push_back(event.key);
            return true;
        case InputEventKind::Hover:
        case InputEventKind::Wheel:
            // Touches know neither; the debug overlay reads them before the game.
            return true;
        default:
            break;
    }
    const auto ignored = std::find(ignored_.begin(), ignored_.end(), event.pointerId);
    if (ignored != ignored_.end()) {
        if (event.kind == InputEventKind::PointerUp ||
            event.kind == InputEventKind::PointerCancel) {
            ignored_.erase(ignored);
        }
        return true;
    }
    Touch* touch = Find(event.pointerId);
    const std::size_t index =
        touch != nullptr ? static_cast<std::size_t>(touch - touches_.data()) : 0;
    const bool lifted = touch != nullptr && (touch->phase == TouchPhase::Ended ||
                                             touch->phase == TouchPhase::Cancelled);
    switch (event.kind) {
        case InputEventKind::PointerDown:
            if (touch == nullptr) {
                if (!multiTouch_ && !touches_.empty()) {
                    ignored_.push_back(event.pointerId);
                    return true;
                }
                touches_.push_back(Touch{event.pointerId, event.position, {}, TouchPhase::Began});
                changed_.push_back(true);
                return true;
            }
            // A press of a finger that lifted this frame starts a new touch next frame.
            if (lifted) return false;
            [[fallthrough]];
        case InputEventKind::PointerMove:
            if (touch == nullptr) return true;  // hover without a press
            if (lifted || touch->phase == TouchPhase::Began) return false;
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (touch->deltaPosition != Vector2::Zero()) touch->phase = TouchPhase::Moved;
            return true;
        case InputEventKind::PointerUp:
        case InputEventKind::PointerCancel:
            if (touch == nullptr) return true;
            if (changed_[index]) return false;
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase =
                event.kind == InputEventKind::PointerUp ? TouchPhase::Ended : TouchPhase::Cancelled;
            changed_[index] = true;
            return true;
        default:
            return true;
    }
}

}  // namespace Platform
