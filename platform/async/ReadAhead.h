#pragma once
// Work started on a thread of its own at construction, its result taken later: the start
// reads files it is sure to need while the main thread does other set-up. What the work logs
// is held and written when the result is taken, so the log reads as if the work had run
// there. Take runs the work itself when the thread has not begun it yet (a loaded machine may
// start the thread late), so taking is never slower than doing the work there. A read-ahead
// let go untaken waits for work begun and drops those lines, as the work would not have run.
// An exception the work throws comes out of Take. The work must not need the main thread (no
// tasks, no main loop): files and computing only.

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/log/HeldLogLines.h"

namespace Platform {

template <class T>
class ReadAhead {
public:
    template <class Work>
    explicit ReadAhead(Work work) : state_(std::make_shared<State>(std::move(work))) {
        thread_ = std::thread([state = state_] {
            if (state->begun.exchange(true)) return;
            HeldLogLines::Scope scope(state->held);
            try {
                state->result.set_value(state->work());
            } catch (...) {
                state->result.set_exception(std::current_exception());
            }
        });
    }
    ReadAhead(ReadAhead&&) noexcept = default;
    ReadAhead& operator=(ReadAhead&& other) noexcept {
        Join();
        state_ = std::move(other.state_);
        thread_ = std::move(other.thread_);
        return *this;
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() { Join(); }

    // Waits for the work, or does it here; once only.
    T Take() {
        if (!state_->begun.exchange(true)) return state_->work();
        std::future<T> result = state_->result.get_future();
        result.wait();
        state_->held.Release();
        return result.get();
    }

private:
    struct State {
        explicit State(std::function<T()> job) : work(std::move(job)) {}
        std::function<T()> work;
        std::atomic<bool> begun{false};
        std::promise<T> result;
        HeldLogLines held;
    };

    void Join() {
        if (!thread_.joinable()) return;
        state_->begun.exchange(true);  // a thread not begun yet has nothing to do
        thread_.join();
    }

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace Platform
