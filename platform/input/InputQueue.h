#pragma once
// The one place raw input waits between the window (or the script driver) and the frame that
// reads it. Main thread only; first in, first out.

#include <deque>

#include "platform/input/InputEvent.h"

namespace Platform {

class InputQueue {
public:
    void Push(InputEvent event) { events_.push_back(std::move(event)); }
    bool Empty() const { return events_.empty(); }
    std::size_t Size() const { return events_.size(); }
    const InputEvent& Front() const { return events_.front(); }
    void Pop() { events_.pop_front(); }
    void Clear() { events_.clear(); }

private:
    std::deque<InputEvent> events_;
};

}  // namespace Platform
