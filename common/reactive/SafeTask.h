#pragma once
// Work that leaves the main thread (only pure JSON work does), and optional tasks made
// awaitable.

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/async/Task.h"

namespace ZazeZode::Common::Utils {

struct SafeTask {
    // Runs on the worker pool; the awaiter resumes on the main thread. The token cancels the
    // wait, not the work.
    template <class F>
    static auto RunOnThreadPool(F work, Platform::CancellationToken token = {}) {
        return Platform::RunOnThreadPool(std::move(work), std::move(token));
    }

    // An absent task is one that has already completed (with the default value).
    static Platform::Task<> GetAwaiter(std::optional<Platform::Task<>> task) {
        if (task) co_await std::move(*task);
    }

    template <class T>
    static Platform::Task<T> GetAwaiter(std::optional<Platform::Task<T>> task) {
        if (!task) co_return T{};
        co_return co_await std::move(*task);
    }
};

}  // namespace ZazeZode::Common::Utils
