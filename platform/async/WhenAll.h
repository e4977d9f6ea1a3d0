#pragma once
// Waits for every task, then gives all their values, or rethrows the first failure in
// argument order (not in time order). Failures after the first stay unobserved and are
// logged as the tasks are dropped, before the first one reaches the awaiter. In the tuple form a
// Task<> gives std::monostate.

#include <array>
#include <cassert>
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

namespace Internal {

template <class T>
using WhenAllValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
WhenAllValue<T> TakeTaskValue(Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(task.Result());
    }
}

// The failure of the first task in argument order that did not succeed, taken as observed.
template <class Range>
std::exception_ptr FirstFailure(Range& promises) {
    for (TaskPromiseBase* promise : promises)
        if (promise->Status() != TaskStatus::Succeeded) return promise->TakeException();
    return nullptr;
}

template <class T>
std::vector<TaskPromiseBase*> PromisesOf(std::vector<Task<T>>& tasks) {
    std::vector<TaskPromiseBase*> promises;
    promises.reserve(tasks.size());
    for (Task<T>& task : tasks) promises.push_back(&TaskAccess::Promise(task));
    return promises;
}

}  // namespace Internal

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (Task<T>& task : tasks) {
        assert(task.IsValid() && "WhenAll over an empty task");
        co_await Internal::SettleAwaiter(task);
    }
    std::vector<Internal::TaskPromiseBase*> promises = Internal::PromisesOf(tasks);
    if (std::exception_ptr failure = Internal::FirstFailure(promises)) {
        // Drop the tasks now, so that any other failure is reported before this one travels.
        tasks.clear();
        std::rethrow_exception(failure);
    }
    std::vector<T> values;
    values.reserve(tasks.size());
    for (Task<T>& task : tasks) values.push_back(std::move(task.Result()));
    co_return values;
}

Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Ts>
requires(sizeof...(Ts) >
         0) Task<std::tuple<Internal::WhenAllValue<Ts>...>> WhenAll(Task<Ts>... tasks) {
    std::array<Internal::SettleAwaiter, sizeof...(Ts)> ends{Internal::SettleAwaiter(tasks)...};
    for (Internal::SettleAwaiter& end : ends) co_await end;
    std::array<Internal::TaskPromiseBase*, sizeof...(Ts)> promises{
        &Internal::TaskAccess::Promise(tasks)...};
    if (std::exception_ptr failure = Internal::FirstFailure(promises)) {
        { auto dropped = std::make_tuple(std::move(tasks)...); }
        std::rethrow_exception(failure);
    }
    co_return std::tuple<Internal::WhenAllValue<Ts>...>{Internal::TakeTaskValue(tasks)...};
}

}  // namespace Platform
