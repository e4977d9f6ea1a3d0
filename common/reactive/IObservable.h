#pragma once
// The framework's own observable of value-less events (button presses, "changed" signals).
// Subscriptions are RAII handles: keep the returned Disposable (usually in the subscriber's
// CompositeDisposable) for as long as the subscription should live.

#include <functional>
#include <memory>

#include "common/reactive/IObserver.h"
#include "platform/reactive/Disposable.h"

namespace ZazeZode::Common::Utils {

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual Platform::Disposable Subscribe(std::shared_ptr<IObserver> observer) = 0;
    virtual Platform::Disposable Subscribe(std::function<void()> action) = 0;
};

// Marker of a value-less subject: both observer and observable.
class ISubject {
public:
    virtual ~ISubject() = default;
};

}  // namespace ZazeZode::Common::Utils
