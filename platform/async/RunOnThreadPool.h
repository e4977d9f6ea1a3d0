#pragma once
// Runs a function on the current loop's worker pool and resumes the awaiter on the main
// thread with its value or its exception (posted back through MainLoop::Post).
//
// A cancelled token ends the wait at the next frame with OperationCanceledException; the
// function itself cannot be stopped and may still finish, in which case its result is
// destroyed on the main thread without being seen. A token already cancelled at the start
// keeps the function from running at all. The function may poll the token from its thread.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/MainLoop.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/async/ThreadPool.h"

namespace Platform {

namespace Internal {

// Owned by the waiting frame and by the job in flight; the worker writes only the outcome,
// before posting, and never drops its reference (it moves it into the posted work), so the
// state is always destroyed on the main thread.
template <class R>
struct PoolJobState {
    struct NoValue {};
    std::conditional_t<std::is_void_v<R>, NoValue, std::optional<R>> value;
    std::exception_ptr error;
    // Main thread only from here on.
    bool finished = false;
    bool canceled = false;
    std::coroutine_handle<> waiter;
    CancellationRegistration registration;
};

template <class F, class R>
class PoolJobAwaiter {
public:
    PoolJobAwaiter(F function, CancellationToken token)
        : function_(std::move(function)), token_(std::move(token)) {}
    // A frame destroyed while its job runs (the end of its loop) is not resumed by the job.
    ~PoolJobAwaiter() {
        if (state_ && !state_->finished) state_->finished = true;
    }
    PoolJobAwaiter(const PoolJobAwaiter&) = delete;
    PoolJobAwaiter& operator=(const PoolJobAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        MainLoop* loop = &MainLoop::Current();
        state_ = std::make_shared<PoolJobState<R>>();
        state_->waiter = handle;
        PoolJobState<R>* state = state_.get();
        state_->registration = token_.Register([state, loop] {
            if (state->finished) return;
            state->finished = true;
            state->canceled = true;
            loop->ScheduleNextFrame(state->waiter);
        });
        // Shared so that a move-only function fits the pool's copyable job type.
        auto function = std::make_shared<F>(std::move(function_));
        loop->Workers().Submit([function = std::move(function), job = state_, loop]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    (*function)();
                } else {
                    job->value.emplace((*function)());
                }
            } catch (...) {
                job->error = std::current_exception();
            }
            loop->Post([job = std::move(job)] {
                if (job->finished) return;
                job->finished = true;
                job->waiter.resume();
            });
        });
    }

    R await_resume() {
        state_->registration.Dispose();
        if (state_->canceled) throw OperationCanceledException();
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<R>) return std::move(*state_->value);
    }

private:
    F function_;
    CancellationToken token_;
    std::shared_ptr<PoolJobState<R>> state_;
};

}  // namespace Internal

template <class F, class R = std::invoke_result_t<F&>>
Task<R> RunOnThreadPool(F function, CancellationToken token = {}) {
    token.ThrowIfCancellationRequested();
    co_return co_await Internal::PoolJobAwaiter<F, R>(std::move(function), std::move(token));
}

}  // namespace Platform
