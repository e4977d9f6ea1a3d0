/*
 * Finds the buttons under the bar and passes each show of the holding screen on to them. Init must
 * come before PostInit, which walks the list Init fills and collects the click subscriptions in
 * disp_; clearing disp_ ends the clicks but keeps the list for the next show.
 */
#include "game/ui/bottombar/BottomBarController.h"

#include "platform/engine/Node.h"

namespace Tarnwell::UI::BottomBar {

void BottomBarController::Inject(Platform::IObjectResolver& resolver) {
    currentScreen_ = resolver.ResolveOptional<ZazeZode::Core::IBaseScreen>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> BottomBarController::Init() {
    // The search runs once. Later shows reuse the same pointers, so a button added under the bar
    // afterwards is not picked up.
    if (!gathered_) {
        gathered_ = GetNode().GetComponentsInChildren<BottomBarButtonController>(true);
        buttons_ = *gathered_;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> holder = currentScreen_.lock();
    // With no holding screen the buttons are compared against a default-constructed key.
    const ZazeZode::Core::ScreenKey key =
        holder ? holder->ScreenKey() : ZazeZode::Core::ScreenKey();
    for (BottomBarButtonController* button : buttons_) button->Init(key);
    // Disposed as the holding screen starts to hide.
    if (screenDisposables_) {
        screenDisposables_->Disp().Add(Platform::Disposable([this] { Dispose(); }));
    }
    co_return;
}

void BottomBarController::PostInit() {
    for (BottomBarButtonController* button : buttons_) button->PostInit(disp_);
}

BottomBarButtonController* BottomBarController::FindButton(
    const ZazeZode::Core::ScreenKey& key) const {
    for (BottomBarButtonController* button : buttons_) {
        if (button->ScreenKey() == key) return button;
    }
    return nullptr;
}

}  // namespace Tarnwell::UI::BottomBar
