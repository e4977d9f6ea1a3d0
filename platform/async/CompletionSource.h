#pragma once
// A task completed by hand: the bridge from callbacks to awaits. The first TrySet... wins;
// later ones return false. GetTask may be called any number of times; every awaiter resumes,
// inline inside the winning TrySet..., in the order they started awaiting. A cancelled
// source makes its awaiters throw OperationCanceledException.
//
// Copies share one completion, so a callback may hold a copy. Main thread only. Awaiters of
// a source that is never completed stay suspended.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/MainLoop.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"

namespace Platform {

namespace Internal {

template <class T>
class CompletionState {
public:
    bool IsCompleted() const { return completed_; }

    template <class... Args>
    bool TrySetValue(Args&&... args) {
        if (completed_) return false;
        if constexpr (!std::is_void_v<T>) value_.emplace(std::forward<Args>(args)...);
        return Complete();
    }

    bool TrySetException(std::exception_ptr error) {
        if (completed_) return false;
        error_ = std::move(error);
        return Complete();
    }

    // Not an aggregate: g++ 12 destroys a brace-initialised awaiter in co_await twice.
    struct Awaiter {
        explicit Awaiter(std::shared_ptr<CompletionState> awaited) : state(std::move(awaited)) {}
        // A frame destroyed while it waits (the end of its loop) is taken off the list.
        ~Awaiter() {
            if (waiting && state) state->Forget(waiting);
        }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        std::shared_ptr<CompletionState> state;
        std::coroutine_handle<> waiting;

        bool await_ready() const noexcept { return state->completed_; }
        void await_suspend(std::coroutine_handle<> handle) {
            waiting = handle;
            if (!state->firstWaiter_)
                state->firstWaiter_ = handle;
            else
                state->moreWaiters_.push_back(handle);
        }
        T await_resume() {
            waiting = {};
            if (state->error_) std::rethrow_exception(state->error_);
            if constexpr (!std::is_void_v<T>) return *state->value_;
        }
    };

private:
    void Forget(std::coroutine_handle<> handle) {
        if (firstWaiter_ == handle) {
            firstWaiter_ = {};
        } else {
            std::erase(moreWaiters_, handle);
        }
    }

    bool Complete() {
        completed_ = true;
        // An awaiter may await again or drop the last handle on this state while we resume.
        std::coroutine_handle<> first = std::exchange(firstWaiter_, {});
        std::vector<std::coroutine_handle<>> more = std::move(moreWaiters_);
        moreWaiters_.clear();
        // A loop's end destroys its waiting frames; none of them runs again.
        if (MainLoop::IsTearingDown()) return true;
        if (first) first.resume();
        for (std::coroutine_handle<> waiter : more) waiter.resume();
        return true;
    }

    struct NoValue {};
    bool completed_ = false;
    std::conditional_t<std::is_void_v<T>, NoValue, std::optional<T>> value_;
    std::exception_ptr error_;
    // Most sources have one awaiter; it needs no allocation.
    std::coroutine_handle<> firstWaiter_;
    std::vector<std::coroutine_handle<>> moreWaiters_;
};

}  // namespace Internal

template <class T = void>
class CompletionSource {
    using State = Internal::CompletionState<T>;

public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        std::shared_ptr<State> state = state_;
        return state->TrySetValue(std::move(value));
    }

    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        std::shared_ptr<State> state = state_;
        return state->TrySetValue();
    }

    bool TrySetException(std::exception_ptr error) {
        std::shared_ptr<State> state = state_;
        return state->TrySetException(std::move(error));
    }

    bool TrySetCanceled() {
        return TrySetException(std::make_exception_ptr(OperationCanceledException()));
    }

    // A new task on each call; a value is copied to each awaiter.
    Task<T> GetTask() const { return Await(state_); }

private:
    static Task<T> Await(std::shared_ptr<State> state) {
        co_return co_await typename State::Awaiter(std::move(state));
    }

    std::shared_ptr<State> state_;
};

}  // namespace Platform
