#pragma once
// One stream of the values of several streams of one type, in the order they arrive. It
// completes when every source has completed and fails (ending the others) at the first error.

#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace Platform {

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](Observer<T> downstream) {
        struct State {
            CompositeDisposable upstream;
            std::size_t remaining = 0;
            bool done = false;
        };
        auto state = std::make_shared<State>();
        state->remaining = sources.size();
        if (sources.empty()) {
            downstream.OnCompleted();
            return Disposable();
        }
        for (const Observable<T>& source : sources) {
            if (state->done) break;
            state->upstream.Add(source.Subscribe(Observer<T>(
                [state, downstream](const auto&... value) {
                    if (!state->done) downstream.OnNext(value...);
                },
                [state, downstream](std::exception_ptr error) {
                    if (state->done) return;
                    state->done = true;
                    state->upstream.Dispose();
                    downstream.OnError(error);
                },
                [state, downstream] {
                    if (state->done || --state->remaining > 0) return;
                    state->done = true;
                    downstream.OnCompleted();
                })));
        }
        return Disposable([state] {
            state->done = true;
            state->upstream.Dispose();
        });
    });
}

// Merge(a, b, c): the rest may be anything that converts to Observable<T> (a subject, a
// property).
template <class T, std::convertible_to<Observable<T>>... Rest>
Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
    return Merge(std::vector<Observable<T>>{first, Observable<T>(rest)...});
}

}  // namespace Platform
