#pragma once
// The subscribable side of every stream, type-erased so that subjects, properties, the
// message bus and every operator give the same type. Copies are cheap and share the source.
// Operators keep their state per subscription; Delay and ThrottleFrame run on the main loop
// that is current when they are subscribed. Observable<void> streams carry no value.

#include <cassert>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/MainLoop.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/DisposableSlot.h"
#include "platform/reactive/LoopTimers.h"
#include "platform/reactive/Observer.h"

namespace Platform {

template <class T>
class Observable;

namespace Detail {

template <class F, class T>
struct SelectResult {
    using Type = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
};
template <class F>
struct SelectResult<F, void> {
    using Type = std::remove_cvref_t<std::invoke_result_t<F&>>;
};

// An upstream observer whose values go through onNext and whose error and completion pass
// straight to the downstream observer.
template <class T, class U, class OnNext>
Observer<T> Forwarding(const Observer<U>& downstream, OnNext onNext) {
    return Observer<T>(
        std::move(onNext), [downstream](std::exception_ptr error) { downstream.OnError(error); },
        [downstream] { downstream.OnCompleted(); });
}

}  // namespace Detail

template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    // Never emits.
    Observable() = default;

    static Observable Create(SubscribeFunction subscribe) {
        Observable observable;
        observable.subscribe_ = std::make_shared<const SubscribeFunction>(std::move(subscribe));
        return observable;
    }

    // Completes at once.
    static Observable Empty() {
        return Create([](Observer<T> observer) {
            observer.OnCompleted();
            return Disposable();
        });
    }

    Disposable Subscribe(Observer<T> observer) const {
        if (!subscribe_) return Disposable();
        return (*subscribe_)(std::move(observer));
    }
    Disposable Subscribe(NextHandler<T> onNext) const {
        return Subscribe(Observer<T>(std::move(onNext)));
    }
    Disposable Subscribe(NextHandler<T> onNext, ErrorHandler onError,
                         CompletedHandler onCompleted = {}) const {
        return Subscribe(
            Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        Observable source = *this;
        return Create([source, predicate](Observer<T> downstream) {
            return source.Subscribe(
                Detail::Forwarding<T>(downstream, [downstream, predicate](const auto&... value) {
                    if (predicate(value...)) downstream.OnNext(value...);
                }));
        });
    }

    // A selector that returns nothing gives an Observable<void>.
    template <class Selector>
    auto Select(Selector selector) const {
        using U = typename Detail::SelectResult<Selector, T>::Type;
        Observable source = *this;
        return Observable<U>::Create([source, selector](Observer<U> downstream) {
            return source.Subscribe(
                Detail::Forwarding<T>(downstream, [downstream, selector](const auto&... value) {
                    if constexpr (std::is_void_v<U>) {
                        selector(value...);
                        downstream.OnNext();
                    } else {
                        downstream.OnNext(selector(value...));
                    }
                }));
        });
    }

    // The same events without their values, for merging streams of different types.
    Observable<void> AsVoid() const {
        return Select([](const auto&...) {});
    }

    Observable Skip(int count) const {
        if (count <= 0) return *this;
        Observable source = *this;
        return Create([source, count](Observer<T> downstream) {
            return source.Subscribe(Detail::Forwarding<T>(
                downstream, [downstream, remaining = count](const auto&... value) mutable {
                    if (remaining > 0) {
                        --remaining;
                        return;
                    }
                    downstream.OnNext(value...);
                }));
        });
    }

    // Passes the first count values, then completes and ends the upstream subscription.
    Observable Take(int count) const {
        if (count <= 0) return Empty();
        Observable source = *this;
        return Create([source, count](Observer<T> downstream) {
            struct State {
                int remaining;
                DisposableSlot upstream;
            };
            auto state = std::make_shared<State>();
            state->remaining = count;
            state->upstream.Set(source.Subscribe(Observer<T>(
                [state, downstream](const auto&... value) {
                    if (state->remaining <= 0) return;
                    --state->remaining;
                    downstream.OnNext(value...);
                    if (state->remaining == 0) {
                        state->upstream.Dispose();
                        downstream.OnCompleted();
                    }
                },
                [state, downstream](std::exception_ptr error) {
                    if (state->remaining <= 0) return;
                    state->remaining = 0;
                    downstream.OnError(error);
                },
                [state, downstream] {
                    if (state->remaining <= 0) return;
                    state->remaining = 0;
                    downstream.OnCompleted();
                })));
            return Disposable([state] { state->upstream.Dispose(); });
        });
    }

    // The first value, then completion; completes without a value if the source does.
    Observable First() const { return Take(1); }

    Observable DistinctUntilChanged()
        const requires std::equality_comparable<Detail::ValueParam<T>> &&(!std::is_void_v<T>) {
        Observable source = *this;
        return Create([source](Observer<T> downstream) {
            return source.Subscribe(Detail::Forwarding<T>(
                downstream, [downstream, last = std::optional<T>()](const T& value) mutable {
                    if (last && *last == value) return;
                    last = value;
                    downstream.OnNext(value);
                }));
        });
    }

    // Every value and the completion arrive the given seconds later, on the main loop; an
    // error passes at once and drops what is still waiting.
    Observable Delay(double seconds, TimeKind kind = TimeKind::Scaled) const {
        Observable source = *this;
        return Create([source, seconds, kind](Observer<T> downstream) {
            MainLoop* loop = MainLoop::TryCurrent();
            assert(loop != nullptr && "Delay needs a current main loop");
            struct State {
                explicit State(MainLoop& loop)
                    : timers(std::make_shared<Detail::LoopTimers>(loop)) {}
                std::shared_ptr<Detail::LoopTimers> timers;
                DisposableSlot upstream;
            };
            auto state = std::make_shared<State>(*loop);
            state->upstream.Set(source.Subscribe(Observer<T>(
                [state, downstream, seconds, kind](const auto&... value) {
                    state->timers->After(kind, seconds, [downstream, ... value = value] {
                        downstream.OnNext(value...);
                    });
                },
                [state, downstream](std::exception_ptr error) {
                    state->timers->CancelAll();
                    downstream.OnError(error);
                },
                [state, downstream, seconds, kind] {
                    state->timers->After(kind, seconds, [downstream] { downstream.OnCompleted(); });
                })));
            return Disposable([state] {
                state->upstream.Dispose();
                state->timers->CancelAll();
            });
        });
    }

    // Lets a burst through once: the last value is passed when the given number of frames
    // have gone by without a new one. Completion passes a pending value first.
    Observable ThrottleFrame(int frames = 1) const {
        Observable source = *this;
        return Create([source, frames](Observer<T> downstream) {
            MainLoop* loop = MainLoop::TryCurrent();
            assert(loop != nullptr && "ThrottleFrame needs a current main loop");
            using Latest =
                std::conditional_t<std::is_void_v<T>, bool, std::optional<Detail::ValueParam<T>>>;
            struct State {
                explicit State(MainLoop& loop)
                    : timers(std::make_shared<Detail::LoopTimers>(loop)) {}
                std::shared_ptr<Detail::LoopTimers> timers;
                DisposableSlot upstream;
                Latest latest{};
                std::uint64_t lastFrame = 0;
                bool checking = false;
                std::function<void()> check;

                void Flush(const Observer<T>& observer) {
                    if (!latest) return;
                    if constexpr (std::is_void_v<T>) {
                        latest = false;
                        observer.OnNext();
                    } else {
                        Detail::ValueParam<T> value = std::move(*latest);
                        latest.reset();
                        observer.OnNext(value);
                    }
                }
            };
            auto state = std::make_shared<State>(*loop);
            std::weak_ptr<State> weak = state;
            state->check = [weak, downstream, frames] {
                std::shared_ptr<State> self = weak.lock();
                if (!self) return;
                if (self->timers->Loop().FrameCount() - self->lastFrame <
                    static_cast<std::uint64_t>(frames)) {
                    self->timers->NextFrame(self->check);
                    return;
                }
                self->checking = false;
                self->Flush(downstream);
            };
            state->upstream.Set(source.Subscribe(Observer<T>(
                [state](const auto&... value) {
                    if constexpr (std::is_void_v<T>) {
                        state->latest = true;
                    } else {
                        state->latest = (value, ...);
                    }
                    state->lastFrame = state->timers->Loop().FrameCount();
                    if (!state->checking) {
                        state->checking = true;
                        state->timers->NextFrame(state->check);
                    }
                },
                [state, downstream](std::exception_ptr error) {
                    state->timers->CancelAll();
                    downstream.OnError(error);
                },
                [state, downstream] {
                    state->timers->CancelAll();
                    state->Flush(downstream);
                    downstream.OnCompleted();
                })));
            return Disposable([state] {
                state->upstream.Dispose();
                state->timers->CancelAll();
                state->check = nullptr;
            });
        });
    }

private:
    std::shared_ptr<const SubscribeFunction> subscribe_;
};

}  // namespace Platform
