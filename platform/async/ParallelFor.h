#pragma once
// Runs work(0) ... work(count - 1) side by side on the current main loop's worker pool and
// waits for all of them on the calling thread; without a loop on this thread, or for a single
// item, they run here one after another. Only for work that never waits for the main thread
// (pure computing, file calls): the calling thread is blocked until every item has run.

#include <cstddef>
#include <functional>

namespace Platform {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

// The same, with the calling thread taking items too and waiting only for those the workers
// have already taken: never slower than running them all here, however busy the workers are.
// The work must not throw.
void ParallelForWithCaller(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Platform
