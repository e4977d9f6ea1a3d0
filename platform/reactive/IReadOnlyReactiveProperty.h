#pragma once
// The read side of a ReactiveProperty, which owners expose: the current value, and a stream
// that gives every new subscriber the current value at once and then each publication.

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"

namespace Platform {

template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;
    virtual Observable<T> AsObservable() const = 0;
    virtual Disposable Subscribe(Observer<T> observer) const = 0;

    Disposable Subscribe(NextHandler<T> onNext) const {
        return Subscribe(Observer<T>(std::move(onNext)));
    }
    Disposable Subscribe(NextHandler<T> onNext, ErrorHandler onError,
                         CompletedHandler onCompleted = {}) const {
        return Subscribe(
            Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    operator Observable<T>() const { return AsObservable(); }

protected:
    IReadOnlyReactiveProperty() = default;
    IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = default;
    IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = default;
};

}  // namespace Platform
