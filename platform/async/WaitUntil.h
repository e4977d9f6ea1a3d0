#pragma once
// Waits on a condition polled once per frame on the main loop (after timers), first at the
// frame after the wait starts. Cancellation ends the wait quietly with false at the next
// poll; true means the condition was met. A predicate that throws faults the wait.

#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Platform {

Task<bool> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<bool> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Platform
