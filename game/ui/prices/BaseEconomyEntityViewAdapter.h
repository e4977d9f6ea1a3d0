/*
 * Keeps one record together with the subscriptions made on its behalf and a subject that announces
 * its changes. A derived adapter adds its subscriptions to Disp() and calls PublishStateChange
 * when listeners should read it again.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::UI {

// The base of the adapters of one record kind T: EconomyViewFactory makes one with the
// record, injects it, then calls Init.
template <class T>
class BaseEconomyEntityViewAdapter : public IEconomyEntityViewAdapter {
public:
    using EntityType = T;

    explicit BaseEconomyEntityViewAdapter(std::shared_ptr<T> entity) : entity_(std::move(entity)) {}
    // A virtual call in a destructor does not reach derived classes, so a derived override of
    // Dispose is not run from here.
    ~BaseEconomyEntityViewAdapter() override { Dispose(); }

    const std::shared_ptr<T>& Entity() const { return entity_; }

    Platform::Observable<IEconomyEntityViewAdapter::Entity> OnStateChange() const override {
        return onStateChange_.AsObservable();
    }

    virtual void Inject(Platform::IObjectResolver& /*resolver*/) {}

    void Dispose() override {
        // Subscriptions go first, so that none of them can publish into a subject already
        // disposed.
        disp_.Clear();
        onStateChange_.Dispose();
    }

protected:
    Platform::CompositeDisposable& Disp() { return disp_; }
    void PublishStateChange() { onStateChange_.OnNext(entity_); }

private:
    std::shared_ptr<T> entity_;
    Platform::CompositeDisposable disp_;
    Platform::Subject<IEconomyEntityViewAdapter::Entity> onStateChange_;
};

}  // namespace Tarnwell::Game::UI
