#pragma once
// Waits for the first of the tasks to end and gives its index (and value), or rethrows its
// failure. The others go on detached; their failures are logged as a dropped task's are.
// An empty list is a programmer error (std::invalid_argument).

#include <coroutine>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

template <class T>
struct WhenAnyResult {
    std::size_t index;
    T value;
};

namespace Internal {

template <class T>
struct WhenAnyState {
    bool done = false;
    std::size_t index = 0;
    Task<T> winner;
    std::coroutine_handle<> waiter;
};

template <class T>
Task<> WatchForAny(Task<T> task, std::shared_ptr<WhenAnyState<T>> state, std::size_t index) {
    co_await SettleAwaiter(task);
    if (state->done) co_return;
    state->done = true;
    state->index = index;
    state->winner = std::move(task);
    if (state->waiter) state->waiter.resume();
}

// Not an aggregate: g++ 12 destroys a brace-initialised awaiter in co_await twice.
template <class T>
struct WhenAnyAwaiter {
    explicit WhenAnyAwaiter(std::shared_ptr<WhenAnyState<T>> awaited) : state(std::move(awaited)) {}
    std::shared_ptr<WhenAnyState<T>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> handle) { state->waiter = handle; }
    void await_resume() const noexcept {}
};

}  // namespace Internal

template <class T>
Task<std::conditional_t<std::is_void_v<T>, std::size_t, WhenAnyResult<T>>> WhenAny(
    std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny over no tasks");
    auto state = std::make_shared<Internal::WhenAnyState<T>>();
    std::vector<Task<>> watchers;
    watchers.reserve(tasks.size());
    for (std::size_t index = 0; index < tasks.size(); ++index)
        watchers.push_back(Internal::WatchForAny(std::move(tasks[index]), state, index));
    co_await Internal::WhenAnyAwaiter<T>(state);
    Task<T> winner = std::move(state->winner);
    if constexpr (std::is_void_v<T>) {
        winner.Result();
        co_return state->index;
    } else {
        co_return WhenAnyResult<T>{state->index, std::move(winner.Result())};
    }
}

}  // namespace Platform
