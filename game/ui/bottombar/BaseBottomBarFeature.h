#pragma once

#include <memory>

#include "core/keys/ScreenKey.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::UI::BottomBar {

// A badge counter of a bottom bar button, lit while something waits behind the button. Its
// subscriptions last while the holding screen is shown.
class BaseBottomBarFeature : public Platform::Component {
public:
    Platform::NodeRef counter;

    void VisitFields(Platform::FieldVisitor& fields) override { fields("counter", counter); }
    void Inject(Platform::IObjectResolver& resolver) override {
        screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    }

    virtual void Init(const ZazeZode::Core::ScreenKey& currentScreen) = 0;

    bool IsCounterShown() const {
        const Platform::Node* node = counter.Get();
        return node != nullptr && node->ActiveSelf();
    }

protected:
    void SetCounter(bool shown) {
        if (Platform::Node* node = counter.Get()) node->SetActive(shown);
    }
    // Held while the screen is shown; kept by the feature outside one.
    template <class Source, class Handler>
    void Listen(Source&& source, Handler handler) {
        Platform::Disposable subscription = source.Subscribe(std::move(handler));
        if (screenDisposables_) {
            screenDisposables_->Disp().Add(std::move(subscription));
        } else {
            own_.Add(std::move(subscription));
        }
    }
    void OnDestroy() override { own_.Clear(); }

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    Platform::CompositeDisposable own_;
};

}  // namespace Tarnwell::UI::BottomBar
