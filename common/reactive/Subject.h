#pragma once
// A value-less event that also owns the subscriptions made through its own Subscribe
// operations: Dispose ends them all, even while their handles are still held. A
// subscription made with a reactive observer passed directly is not owned and outlives
// Dispose of the own-made ones until the inner subject itself is disposed.

#include <memory>
#include <vector>

#include "common/reactive/IObservable.h"
#include "platform/reactive/DisposableSlot.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Common::Utils {

class Subject final : public ISubject, public IObserver, public IObservable {
public:
    Subject() = default;
    ~Subject() override;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext() override { subject_.OnNext(); }
    void OnError(std::exception_ptr error) override { subject_.OnError(error); }
    void OnCompleted() override { subject_.OnCompleted(); }

    Platform::Disposable Subscribe(std::shared_ptr<IObserver> observer) override;
    Platform::Disposable Subscribe(std::function<void()> action) override;
    // Straight to the inner subject; not ended by Dispose of the own-made subscriptions.
    Platform::Disposable Subscribe(Platform::Observer<void> observer);

    Platform::Observable<void> AsObservable() const { return subject_.AsObservable(); }
    operator Platform::Observable<void>() const { return AsObservable(); }

    // Ends the own-made subscriptions, then the inner subject.
    void Dispose();

private:
    Platform::Disposable Own(Platform::Disposable subscription);

    // The own-made subscriptions, held weakly so ended ones do not pile up.
    std::vector<std::weak_ptr<Platform::DisposableSlot>> disposable_;
    Platform::Subject<void> subject_;
};

}  // namespace ZazeZode::Common::Utils
