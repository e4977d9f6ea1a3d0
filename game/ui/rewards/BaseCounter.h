#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Disposable.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI {

// A badge on a screen, shown only while its condition holds; the screen's show runs Init,
// and the subscriptions a counter makes end when the screen starts hiding.
class BaseCounter : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
public:
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void UpdateView();
    virtual bool IsActive() const = 0;

protected:
    // Keeps the subscription while the screen is shown; updates the view on each event.
    template <class Source>
    void Follow(const Source& source) {
        if (!screenDisposables_) return;
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        screenDisposables_->Disp().Add(source.Subscribe([this, weak](const auto&... /*value*/) {
            if (!weak.expired()) UpdateView();
        }));
    }
    virtual void Subscribe() {}

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::UI
