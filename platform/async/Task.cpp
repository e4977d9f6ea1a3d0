#include "platform/async/Task.h"

#include "platform/async/ExceptionMessage.h"
#include "platform/async/MainLoop.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/log/Log.h"

namespace Platform::Internal {

void TaskPromiseBase::unhandled_exception() noexcept {
    exception_ = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceledException&) {
        status_ = TaskStatus::Canceled;
    } catch (...) {
        status_ = TaskStatus::Faulted;
    }
}

void TaskPromiseBase::Detach(std::coroutine_handle<> self) {
    assert(!continuation_ && "a task is dropped while a coroutine awaits it");
    detached_ = true;
    loop_ = MainLoop::TryCurrent();
    if (loop_) loop_->AdoptDetached(self);
}

void TaskPromiseBase::EndDetached(std::coroutine_handle<> self) noexcept {
    if (loop_) loop_->ReleaseDetached(self);
    ReportIfUnobserved();
    self.destroy();
}

void TaskPromiseBase::ReportIfUnobserved() noexcept {
    if (status_ != TaskStatus::Faulted || observed_) return;
    observed_ = true;
    try {
        Log::Error(LogTag("Task") + ExceptionMessage(exception_));
    } catch (...) {
        // Logging must not take the loop down with it.
    }
}

}  // namespace Platform::Internal
