#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenBehavior.h"
#include "game/ui/bottombar/BottomBarButtonController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::UI::BottomBar {

// The row of navigation buttons at the foot of a main screen. Each show of the holding screen
// sets up the buttons' looks, locks and counters; clicks count from the end of the show
// animation until the screen starts to hide.
class BottomBarController : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", BottomBarController, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void PostInit() override;
    void Dispose() { disp_.Clear(); }

    // Empty until the first Init; then every button under the bar, in view order.
    const std::vector<BottomBarButtonController*>& Buttons() const { return buttons_; }
    // None when no button opens that screen.
    BottomBarButtonController* FindButton(const ZazeZode::Core::ScreenKey& key) const;

protected:
    void OnDestroy() override { disp_.Clear(); }

private:
    std::weak_ptr<ZazeZode::Core::IBaseScreen> currentScreen_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::optional<std::vector<BottomBarButtonController*>> gathered_;
    std::vector<BottomBarButtonController*> buttons_;
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::UI::BottomBar
