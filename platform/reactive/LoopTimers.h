#pragma once
// Main-loop callbacks owned by one subscription of a time-based operator (Delay,
// ThrottleFrame). Cancelling drops every callback not yet run; a callback that the loop still
// holds after its subscription ended finds its owner gone and does nothing.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/async/MainLoop.h"

namespace Platform::Detail {

class LoopTimers : public std::enable_shared_from_this<LoopTimers> {
public:
    explicit LoopTimers(MainLoop& loop) : loop_(&loop) {}
    ~LoopTimers();
    LoopTimers(const LoopTimers&) = delete;
    LoopTimers& operator=(const LoopTimers&) = delete;

    MainLoop& Loop() const { return *loop_; }

    // Runs the action once the clock has advanced by the given seconds; actions scheduled
    // with the same delay run in scheduling order.
    void After(TimeKind kind, double seconds, std::function<void()> action);
    void NextFrame(std::function<void()> action);
    void CancelAll();

private:
    MainLoop* loop_;
    std::deque<std::uint64_t> timerIds_;
    std::uint64_t generation_ = 0;
};

}  // namespace Platform::Detail
