#include "platform/async/WaitUntil.h"

#include <coroutine>
#include <exception>

#include "platform/async/MainLoop.h"

namespace Platform {
namespace {

class PollAwaiter {
public:
    PollAwaiter(std::function<bool()> predicate, bool awaitedValue, CancellationToken token)
        : predicate_(std::move(predicate)), awaitedValue_(awaitedValue), token_(std::move(token)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        MainLoop& loop = MainLoop::Current();
        handle_ = handle;
        loop.PollEachFrame([this] { return Check(); }, [this] { handle_.resume(); });
    }

    bool await_resume() {
        if (error_) std::rethrow_exception(error_);
        return !canceled_;
    }

private:
    bool Check() {
        if (token_.IsCancellationRequested()) {
            canceled_ = true;
            return true;
        }
        try {
            return predicate_() == awaitedValue_;
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }

    std::function<bool()> predicate_;
    bool awaitedValue_;
    CancellationToken token_;
    std::coroutine_handle<> handle_;
    bool canceled_ = false;
    std::exception_ptr error_;
};

}  // namespace

Task<bool> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    co_return co_await PollAwaiter(std::move(predicate), true, std::move(token));
}

Task<bool> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    co_return co_await PollAwaiter(std::move(predicate), false, std::move(token));
}

}  // namespace Platform
