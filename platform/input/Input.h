#pragma once
// Touches and the mouse as touch phases, read once a frame from the input queue. The mouse's
// left button is the touch of pointer 0. With multi-touch off (the default) only the first
// finger down is tracked; fingers that land while it is down are ignored until they lift.
// Every press and release gets a frame of its own: when one would change a touch's phase a
// second time in a frame, it and everything queued after it wait for the next frame, so a
// quick click is still seen as Began, then Ended. Moves in one frame add up into one Moved.
// Also collects the frame's typed text and editing keys, and holds whether text entry wants
// the platform's text input on (the window code reads it).

#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputQueue.h"
#include "platform/input/Touch.h"

namespace Platform {

class Input {
public:
    explicit Input(std::shared_ptr<InputQueue> queue = std::make_shared<InputQueue>());

    // Where the window code and the script driver push.
    InputQueue& Queue() const { return *queue_; }
    const std::shared_ptr<InputQueue>& SharedQueue() const { return queue_; }

    // Once at the start of a frame: ended touches leave, the rest turn stationary, then the
    // queue is read as described above.
    void Update();

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // index < TouchCount(); touches in the order they began.
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }

    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // Text typed this frame (UTF-8) and the editing keys pressed, in order.
    const std::string& InputString() const { return text_; }
    const std::vector<InputKey>& KeysDown() const { return keys_; }

    bool TextInputActive() const { return textInput_; }
    void SetTextInputActive(bool active) { textInput_ = active; }

private:
    Touch* Find(int pointerId);
    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);

    std::shared_ptr<InputQueue> queue_;
    std::vector<Touch> touches_;
    // Whether each touch's phase changed this frame, parallel to touches_.
    std::vector<bool> changed_;
    std::vector<int> ignored_;
    std::string text_;
    std::vector<InputKey> keys_;
    bool multiTouch_ = false;
    bool textInput_ = false;
};

}  // namespace Platform
