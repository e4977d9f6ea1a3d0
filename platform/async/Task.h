#pragma once
// Awaitable tasks: C++20 coroutines that run on the main thread and resume on its MainLoop.
//
// A task starts eagerly: its body runs synchronously until its first suspension. When it
// ends, it resumes its awaiter inline (symmetric transfer), so a chain of awaits costs no
// extra frame. Awaiting a task that has already ended continues inline.
//
// A Task owns its coroutine frame and is move-only. Dropping it before the body ends
// detaches it: the body goes on and frees its frame when done, or its loop destroys the frame
// at the loop's end. A failure nobody observed
// (through co_await, Result or Exception) is logged as an error ("[Task] " + message) when
// the frame goes away, so a failure is never lost silently. A body that ends with
// OperationCanceledException is cancelled, not faulted, and is never logged.
//
// Not thread-safe: create, await and drop tasks on the main thread only.
//
// g++ 12 destroys a brace-initialised aggregate in a co_await operand twice
// (co_await Awaiter{...}); give awaiters a constructor or await a named local.

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Platform {

class MainLoop;

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace Internal {

struct TaskAccess;

// What every task's promise holds apart from its value.
class TaskPromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            TaskPromiseBase& promise = handle.promise();
            if (promise.continuation_) return promise.continuation_;
            if (promise.detached_) promise.EndDetached(handle);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    TaskStatus Status() const { return status_; }
    // Marks the failure as observed and rethrows it, if any.
    void RethrowIfFailed() {
        observed_ = true;
        if (exception_) std::rethrow_exception(exception_);
    }
    std::exception_ptr TakeException() {
        observed_ = true;
        return exception_;
    }
    // Logs a fault that nobody has seen; called just before the frame goes away.
    void ReportIfUnobserved() noexcept;

    void SetContinuation(std::coroutine_handle<> continuation) {
        assert(!continuation_ && "a task can be awaited by one coroutine only");
        continuation_ = continuation;
    }
    bool IsAwaited() const { return static_cast<bool>(continuation_); }
    // The frame goes on alone; the current loop destroys it at its end if it never finishes.
    void Detach(std::coroutine_handle<> self);
    // Reports an unobserved failure and frees the frame of a detached task that has ended.
    void EndDetached(std::coroutine_handle<> self) noexcept;

protected:
    void SetSucceeded() { status_ = TaskStatus::Succeeded; }

private:
    TaskStatus status_ = TaskStatus::Running;
    bool detached_ = false;
    // The loop that adopted the detached frame; null without one.
    MainLoop* loop_ = nullptr;
    bool observed_ = false;
    std::coroutine_handle<> continuation_;
    std::exception_ptr exception_;
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <class U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
        SetSucceeded();
    }

    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() { SetSucceeded(); }
};

}  // namespace Internal

template <class T>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "a task gives values, not references");

public:
    using promise_type = Internal::TaskPromise<T>;
    using ValueType = T;

    // An empty task, for members that get a task later; it must not be awaited.
    Task() noexcept = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // True once the body has ended, whatever the outcome.
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    TaskStatus Status() const {
        return IsCompleted() ? handle_.promise().Status() : TaskStatus::Running;
    }

    // The failure of an ended task (null when it succeeded); counts as observing it.
    std::exception_ptr Exception() const {
        return IsCompleted() ? handle_.promise().TakeException() : nullptr;
    }

    // For ended tasks: the value, or the failure rethrown. A value taken by co_await is gone.
    std::add_lvalue_reference_t<T> Result() const {
        if (!IsCompleted()) throw std::logic_error("Task::Result read before the task ended");
        handle_.promise().RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return handle_.promise().Value();
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) { co_return std::move(value); }

    template <class U = T>
    requires std::is_void_v<U>
    static Task Completed() { co_return; }

    static Task FromException(std::exception_ptr error) {
        co_await std::suspend_never{};
        if (!error) error = std::make_exception_ptr(std::logic_error("Task::FromException(null)"));
        std::rethrow_exception(error);
    }

    struct Awaiter {
        std::coroutine_handle<promise_type> handle;

        bool await_ready() const noexcept { return handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) {
            handle.promise().SetContinuation(awaiting);
        }
        T await_resume() {
            handle.promise().RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) return std::move(handle.promise().Value());
        }
    };

    Awaiter operator co_await() const noexcept {
        assert(handle_ && "an empty task is awaited");
        return Awaiter{handle_};
    }

private:
    friend class Internal::TaskPromise<T>;
    friend struct Internal::TaskAccess;

    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}

    void Release() noexcept {
        if (!handle_) return;
        if (handle_.done()) {
            handle_.promise().ReportIfUnobserved();
            handle_.destroy();
        } else if (handle_.promise().IsAwaited()) {
            // Only the end of a loop destroys a frame that awaits: what it awaits goes with it.
            handle_.destroy();
        } else {
            handle_.promise().Detach(handle_);
        }
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

namespace Internal {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// Lets the combinators wait for a task's end without taking its outcome.
struct TaskAccess {
    template <class T>
    static TaskPromiseBase& Promise(const Task<T>& task) {
        return task.handle_.promise();
    }
    template <class T>
    static std::coroutine_handle<> Handle(const Task<T>& task) {
        return task.handle_;
    }
};

// co_await SettleAwaiter(task): resumes when the task has ended; never throws its failure.
class SettleAwaiter {
public:
    template <class T>
    explicit SettleAwaiter(const Task<T>& task)
        : handle_(TaskAccess::Handle(task)), promise_(&TaskAccess::Promise(task)) {}

    bool await_ready() const noexcept { return handle_.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) { promise_->SetContinuation(awaiting); }
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<> handle_;
    TaskPromiseBase* promise_;
};

}  // namespace Internal

}  // namespace Platform
