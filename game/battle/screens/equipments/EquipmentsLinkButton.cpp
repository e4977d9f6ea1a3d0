/*
 * Opens the equipment screen when its button is pressed. Start subscribes to the button and keeps
 * the subscription in clicks_; each press goes to Open, which asks the screen system for the
 * screen.
 */
#include "game/battle/screens/equipments/EquipmentsLinkButton.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

void EquipmentsLinkButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
}

void EquipmentsLinkButton::Inject(Platform::IObjectResolver& resolver) {
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

void EquipmentsLinkButton::Start() {
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (pressed == nullptr) return;
    // The handler uses this, so it first checks through the weak pointer that the component still
    // exists.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    clicks_ = pressed->OnClick().Subscribe([this, weak] {
        if (weak.lock()) Open();
    });
}

void EquipmentsLinkButton::Open() {
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screens_.lock();
    // A press while the screen system is busy is dropped, not queued.
    if (!screens || screens->IsProcessing()) return;
    Platform::Forget(screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Equipments));
}

}  // namespace Tarnwell::Game::UI::Equipments
