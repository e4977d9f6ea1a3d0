#pragma once
// Work started on a thread of its own at construction, its result taken later: the start
// reads files it is sure to need while the main thread does other set-up. What the work logs
// is held and written when the result is taken, so the log reads as if the work had run
// there; a read-ahead let go untaken waits for its work and drops those lines, as the work
// would not have run. An exception the work throws comes out of Take. The work must not need
// the main thread (no tasks, no main loop): files and computing only.

#include <future>
#include <memory>
#include <utility>

#include "platform/log/HeldLogLines.h"

namespace Platform {

template <class T>
class ReadAhead {
public:
    template <class Work>
    explicit ReadAhead(Work work)
        : held_(std::make_shared<HeldLogLines>()),
          result_(
              std::async(std::launch::async, [work = std::move(work), held = held_]() mutable -> T {
                  HeldLogLines::Scope scope(*held);
                  return work();
              })) {}
    ReadAhead(ReadAhead&&) noexcept = default;
    ReadAhead& operator=(ReadAhead&&) noexcept = default;
    ~ReadAhead() {
        if (result_.valid()) result_.wait();
    }

    // Waits for the work; once only.
    T Take() {
        result_.wait();
        held_->Release();
        return result_.get();
    }

private:
    std::shared_ptr<HeldLogLines> held_;
    std::future<T> result_;
};

}  // namespace Platform
