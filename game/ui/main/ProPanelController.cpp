/*
 * Shows or hides the panel by one feature check and turns a press of its button into a change of
 * screen. Init ties the click to the screen's shared disposables; OpenStore clears those same
 * disposables, brings up the store and then closes the screen that was current. The injected
 * services are optional, and without the availability manager the panel stays hidden.
 */
#include "game/ui/main/ProPanelController.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Main {

void ProPanelController::VisitFields(Platform::FieldVisitor& fields) {
    fields("container", container)("button", button);
}

void ProPanelController::Inject(Platform::IObjectResolver& resolver) {
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    availabilityManager_ = resolver.ResolveOptional<Economy::IAvailabilityManager>();
}

Platform::Task<> ProPanelController::Init() {
    const bool open =
        availabilityManager_ &&
        availabilityManager_->IsFeatureOpen(ZazeZode::Game::OpenConditionKeys::FirstStationBuy);
    if (Platform::Node* node = container.Get()) node->SetActive(open);
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (open && pressed != nullptr && screenDisposables_) {
        // The subscription holds the component weakly, so it does not keep it alive; the bare this
        // is used only after the expiry check.
        std::weak_ptr<Platform::Component> self = weak_from_this();
        screenDisposables_->Disp().Add(pressed->OnClick().Subscribe([this, self] {
            if (!self.expired()) Platform::Forget(OpenStore());
        }));
    }
    co_return;
}

Platform::Task<> ProPanelController::OpenStore() {
    // The click handler does not await this task, so it holds its own reference to the component
    // across the wait below.
    auto keep = shared_from_this();
    // Clearing before the wait also ends the button's own subscription, so a second press while
    // the store is opening does not start another OpenStore.
    if (screenDisposables_) screenDisposables_->Disp().Clear();
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_;
    if (!screens) co_return;
    // Read before ShowScreen, since afterwards the current screen may already be the store.
    std::shared_ptr<ZazeZode::Core::IBaseScreen> previous = screens->CurrentScreen();
    co_await screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Store, false, nullptr);
    if (previous) Platform::Forget(screens->CloseScreen(previous, true));
}

}  // namespace Tarnwell::Game::UI::Main
