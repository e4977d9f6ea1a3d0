#pragma once
// The receiving side of a stream: a value callback and optional error and completion
// callbacks. Copies share one set of callbacks, so an operator's per-subscription state
// lives once however often the observer is passed along. Observer<void> carries no value.

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

namespace Detail {

struct NoValue {};

template <class T>
struct NextHandlerOf {
    using Type = std::function<void(const T&)>;
};
template <>
struct NextHandlerOf<void> {
    using Type = std::function<void()>;
};

// The parameter type of OnNext; a placeholder for void streams, whose OnNext takes none.
template <class T>
using ValueParam = std::conditional_t<std::is_void_v<T>, NoValue, T>;

// An error that reached an observer without an error callback is logged, never lost.
void ReportUnhandledError(std::exception_ptr error);

}  // namespace Detail

template <class T>
using NextHandler = typename Detail::NextHandlerOf<T>::Type;
using ErrorHandler = std::function<void(std::exception_ptr)>;
using CompletedHandler = std::function<void()>;

template <class T>
class Observer {
public:
    // An observer that ignores everything.
    Observer() = default;
    Observer(NextHandler<T> onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {})
        : handlers_(std::make_shared<Handlers>(
              Handlers{std::move(onNext), std::move(onError), std::move(onCompleted)})) {}

    void OnNext(const Detail::ValueParam<T>& value) const requires(!std::is_void_v<T>) {
        if (handlers_ && handlers_->onNext) handlers_->onNext(value);
    }
    void OnNext() const requires std::is_void_v<T> {
        if (handlers_ && handlers_->onNext) handlers_->onNext();
    }
    void OnError(std::exception_ptr error) const {
        if (handlers_ && handlers_->onError) {
            handlers_->onError(error);
        } else {
            Detail::ReportUnhandledError(error);
        }
    }
    void OnCompleted() const {
        if (handlers_ && handlers_->onCompleted) handlers_->onCompleted();
    }

private:
    struct Handlers {
        NextHandler<T> onNext;
        ErrorHandler onError;
        CompletedHandler onCompleted;
    };

    std::shared_ptr<Handlers> handlers_;
};

}  // namespace Platform
