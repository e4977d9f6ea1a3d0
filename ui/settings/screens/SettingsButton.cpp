/*
 * Turns presses of a scene button into a request to show the settings screen; without a screen
 * system a press does nothing.
 */
#include "ui/settings/screens/SettingsButton.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace ZazeZode::Modules::Settings {

void SettingsButton::Inject(Platform::IObjectResolver& resolver) {
    screenSystem_ = resolver.ResolveOptional<Core::IScreenSystem>();
}

void SettingsButton::Awake() {
    // A button set through the fields wins; the node's own is only the fallback.
    if (!button)
        button = Platform::ComponentRef<Platform::Button>(GetComponent<Platform::Button>());
    if (Platform::Button* control = button.Get()) {
        // The press handler cannot wait, so the task is started and left to run.
        clicks_ = control->OnClick().Subscribe([this] { Platform::Forget(OpenSettingsScreen()); });
    }
}

Platform::Task<> SettingsButton::OpenSettingsScreen() {
    if (!screenSystem_) co_return;
    co_await screenSystem_->ShowScreen(SettingsModuleScreenKeys::AlertOrder::Settings, fast);
}

}  // namespace ZazeZode::Modules::Settings
