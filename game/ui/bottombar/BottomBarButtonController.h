#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "core/keys/ScreenKey.h"
#include "game/ui/bottombar/BaseBottomBarFeature.h"
#include "game/ui/bottombar/BaseBottomBarLock.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::UI::BottomBar {

// One button of the bottom bar, bound to a main screen: pressing it replaces the current
// screen with its own. It looks open, current (its screen holds the bar) or locked.
class BottomBarButtonController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", BottomBarButtonController, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    ZazeZode::Core::ScreenKey screenKey;
    bool showFast = true;
    bool hideFast = true;
    Platform::NodeRef normalState;
    Platform::NodeRef closeState;
    Platform::NodeRef lockedState;
    std::vector<Platform::ComponentRef<BaseBottomBarLock>> buttonLocks;
    std::vector<Platform::ComponentRef<BaseBottomBarFeature>> features;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    ZazeZode::UI::UIButton* ActiveButton() const { return button.Get(); }
    const ZazeZode::Core::ScreenKey& ScreenKey() const { return screenKey; }
    // Any lock, in list order, is shut; read afresh every time.
    bool IsLocked() const;
    bool IsCurrentScreen() const { return isCurrentScreen_; }

    void Init(const ZazeZode::Core::ScreenKey& currentScreen);
    void PostInit(Platform::CompositeDisposable& disp);
    void UpdateState();
    // Fire and forget.
    void OnClick();

    // Authoring: refill the lists with the components of the button's own node.
    void CacheFeatures();
    void CacheLocks();

private:
    Platform::Task<> OnClickAsync();

    std::weak_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisp_;
    bool isCurrentScreen_ = false;
};

}  // namespace Tarnwell::UI::BottomBar
