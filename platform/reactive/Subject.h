#pragma once
// An event source that its owner keeps private and exposes through AsObservable. Delivery is
// synchronous, in subscription order, and allocates nothing. After OnError or OnCompleted
// nothing more is delivered and later subscribers get the terminal signal at once. Disposing
// or destroying the subject ends every subscription without a signal; a handle that outlives
// its subject disposes as a no-op. Subject<void> carries no value.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"
#include "platform/reactive/SubjectCore.h"

namespace Platform {

template <class T>
class Subject {
public:
    Subject() : core_(std::make_shared<Core>()) {}
    ~Subject() { Core::ReleaseOwner(std::move(core_)); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const Detail::ValueParam<T>& value) requires(!std::is_void_v<T>) {
        core_->Next(value);
    }
    void OnNext() requires std::is_void_v<T> { core_->Next(); }
    void OnError(std::exception_ptr error) { core_->Error(error); }
    void OnCompleted() { core_->Completed(); }

    // Ends every subscription without a signal; later events reach nobody.
    void Dispose() { core_->Dispose(); }

    bool HasObservers() const { return core_->HasObservers(); }

    Disposable Subscribe(Observer<T> observer) const {
        return core_->Subscribe(std::move(observer));
    }
    Disposable Subscribe(NextHandler<T> onNext) const {
        return Subscribe(Observer<T>(std::move(onNext)));
    }
    Disposable Subscribe(NextHandler<T> onNext, ErrorHandler onError,
                         CompletedHandler onCompleted = {}) const {
        return Subscribe(
            Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    // Does not keep the subject alive; subscribing after the subject is gone gives nothing.
    Observable<T> AsObservable() const {
        std::weak_ptr<Core> weak = core_;
        return Observable<T>::Create([weak](Observer<T> observer) {
            if (std::shared_ptr<Core> core = weak.lock())
                return core->Subscribe(std::move(observer));
            return Disposable();
        });
    }
    operator Observable<T>() const { return AsObservable(); }

private:
    using Core = Detail::SubjectCore<T>;

    std::shared_ptr<Core> core_;
};

}  // namespace Platform
