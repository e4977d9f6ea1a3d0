#include "platform/async/Task.h"

#include "platform/async/ExceptionMessage.h"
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
