#pragma once
// Runs work(0) ... work(count - 1) side by side on the current main loop's worker pool, the
// calling thread taking items too, and returns once every item has run; without a loop on this
// thread, or for a single item, they run here one after another. The caller waits only for
// items the workers have already taken, so the call is never slower than running them all here,
// however busy the workers are. Only for work that never waits for the main thread (pure
// computing, file calls), and that does not throw.

#include <cstddef>
#include <functional>

namespace Platform {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Platform
