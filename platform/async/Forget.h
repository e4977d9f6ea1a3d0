#pragma once
// Fire and forget: the task goes on detached. A failure is logged as an error
// ("[Task] " + message) when it ends, or at once if it already has; a cancellation is not
// a failure and is not logged.

#include <utility>

#include "platform/async/Task.h"

namespace Platform {

template <class T>
void Forget(Task<T> task) {
    // Dropping detaches a running task and reports an unobserved failure of an ended one.
    Task<T> dropped = std::move(task);
}

}  // namespace Platform
