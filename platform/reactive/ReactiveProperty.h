#pragma once
// A value that announces its changes. Subscribing delivers the current value at once, then
// every publication: SetValue publishes only when the value changes (by ==),
// SetValueAndForceNotify always does. When a subscriber sets a new value during a
// publication, the subscribers not yet reached get only the newer one. Destroying the
// property ends its subscriptions without a signal.

#include <concepts>
#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Observer.h"
#include "platform/reactive/SubjectCore.h"

namespace Platform {

template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : core_(std::make_shared<Core>(T{})) {
    }
    explicit ReactiveProperty(T initial) : core_(std::make_shared<Core>(std::move(initial))) {}
    ~ReactiveProperty() override { Detail::SubjectCore<T>::ReleaseOwner(std::move(core_)); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return core_->value; }

    void SetValue(T value) requires std::equality_comparable<T> {
        if (core_->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        core_->value = std::move(value);
        // The core, not this object, holds the value: a subscriber may destroy the property.
        core_->NextLatest(core_->value);
    }

    bool HasObservers() const { return core_->HasObservers(); }

    using IReadOnlyReactiveProperty<T>::Subscribe;
    Disposable Subscribe(Observer<T> observer) const override {
        return Core::Subscribe(core_, std::move(observer));
    }

    // Does not keep the property alive; subscribing after it is gone gives nothing.
    Observable<T> AsObservable() const override {
        std::weak_ptr<Core> weak = core_;
        return Observable<T>::Create([weak](Observer<T> observer) {
            if (std::shared_ptr<Core> core = weak.lock())
                return Core::Subscribe(core, std::move(observer));
            return Disposable();
        });
    }

private:
    struct Core : Detail::SubjectCore<T> {
        explicit Core(T initial) : value(std::move(initial)) {}

        static Disposable Subscribe(const std::shared_ptr<Core>& core, Observer<T> observer) {
            return core->SubscribeReplaying(std::move(observer), core->value);
        }

        T value;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace Platform
