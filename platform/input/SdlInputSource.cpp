#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {

namespace {

InputKey KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return InputKey::Backspace;
        case SDLK_DELETE:
            return InputKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return InputKey::Return;
        case SDLK_ESCAPE:
            return InputKey::Escape;
        case SDLK_LEFT:
            return InputKey::Left;
        case SDLK_RIGHT:
            return InputKey::Right;
        case SDLK_HOME:
            return InputKey::Home;
        case SDLK_END:
            return InputKey::End;
        case SDLK_F1:
            return InputKey::F1;
        case SDLK_F2:
            return InputKey::F2;
        default:
            return InputKey::None;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(std::shared_ptr<Input> input, Vector2 screenSize)
    : input_(std::move(input)), screenSize_(screenSize) {}

void SdlInputSource::Poll(std::vector<HostEvent>& events) {
    SyncTextInput();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (TranslateInput(event)) continue;
        if (std::optional<HostEvent> notice = SdlEventSource::Translate(event)) {
            if (notice->kind == HostEventKind::Focus && !notice->value) CancelAll();
            events.push_back(*notice);
        }
    }
}

bool SdlInputSource::TranslateInput(const SDL_Event& event) {
    InputQueue& queue = input_->Queue();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown_) return true;
            mouseDown_ = down;
            mousePosition_ =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            queue.Push(InputEvent::Pointer(
                down ? InputEventKind::PointerDown : InputEventKind::PointerUp, 0, mousePosition_));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            mousePosition_ =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            queue.Push(InputEvent::Pointer(
                mouseDown_ ? InputEventKind::PointerMove : InputEventKind::Hover, 0,
                mousePosition_));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const Vector2 steps{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            if (steps == Vector2::Zero()) return true;
            queue.Push(InputEvent::Wheel(mousePosition_, steps));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int pointer = PointerOf(event.tfinger.fingerId, down);
            if (pointer < 0) return true;
            const Vector2 position = FromNormalized(event.tfinger.x, event.tfinger.y);
            for (Finger& finger : fingers_) {
                if (finger.pointerId == pointer) finger.position = position;
            }
            InputEventKind kind = InputEventKind::PointerMove;
            if (down) kind = InputEventKind::PointerDown;
            if (event.type == SDL_FINGERUP) {
                kind = InputEventKind::PointerUp;
                std::erase_if(fingers_,
                              [pointer](const Finger& f) { return f.pointerId == pointer; });
            }
            queue.Push(InputEvent::Pointer(kind, pointer, position));
            return true;
        }
        case SDL_TEXTINPUT: {
            if (!input_->TextInputActive()) return true;
            InputEvent typed;
            typed.kind = InputEventKind::Text;
            typed.text = event.text.text;
            queue.Push(std::move(typed));
            return true;
        }
        case SDL_KEYDOWN: {
            const InputKey key = KeyOf(event.key.keysym.sym);
            if (key == InputKey::None) return true;
            if (!IsShortcutKey(key) && !input_->TextInputActive()) return true;
            InputEvent pressed;
            pressed.kind = InputEventKind::Key;
            pressed.key = key;
            queue.Push(std::move(pressed));
            return true;
        }
        case SDL_KEYUP:
        case SDL_TEXTEDITING:
            return true;
        default:
            return false;
    }
}

Vector2 SdlInputSource::FromWindow(float x, float y) const {
    // Pixel centres, so the top row of pixels maps inside the screen.
    return {x + 0.5f, screenSize_.y - (y + 0.5f)};
}

Vector2 SdlInputSource::FromNormalized(float x, float y) const {
    return {x * screenSize_.x, (1.0f - y) * screenSize_.y};
}

int SdlInputSource::PointerOf(std::int64_t sdlId, bool create) {
    for (const Finger& finger : fingers_) {
        if (finger.sdlId == sdlId) return finger.pointerId;
    }
    if (!create) return -1;
    // Fingers count from 1; 0 is the mouse.
    int pointer = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [pointer](const Finger& f) { return f.pointerId == pointer; })) {
        ++pointer;
    }
    fingers_.push_back(Finger{sdlId, pointer, {}});
    return pointer;
}

void SdlInputSource::CancelAll() {
    InputQueue& queue = input_->Queue();
    if (mouseDown_) {
        queue.Push(InputEvent::Pointer(InputEventKind::PointerCancel, 0, mousePosition_));
        mouseDown_ = false;
    }
    for (const Finger& finger : fingers_) {
        queue.Push(
            InputEvent::Pointer(InputEventKind::PointerCancel, finger.pointerId, finger.position));
    }
    fingers_.clear();
}

void SdlInputSource::SyncTextInput() {
    const bool wanted = input_->TextInputActive();
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace Platform
