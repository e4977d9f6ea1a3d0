/*
 * Turns a button press into a request to show the store screen. Start makes the subscription, and
 * its handler calls Open only while the component is alive.
 */
#include "game/ui/store/StoreLinkButton.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void StoreLinkButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
}

void StoreLinkButton::Inject(Platform::IObjectResolver& resolver) {
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

void StoreLinkButton::Start() {
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (pressed == nullptr) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    clicks_ = pressed->OnClick().Subscribe([this, weak] {
        if (weak.lock()) Open();
    });
}

void StoreLinkButton::Open() {
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screens_.lock();
    // A press is dropped, not queued, when the screen system is gone or still busy with another
    // screen change.
    if (!screens || screens->IsProcessing()) return;
    Platform::Forget(screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Store));
}

}  // namespace Tarnwell::Game::UI
