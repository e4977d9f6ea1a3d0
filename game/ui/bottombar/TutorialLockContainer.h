/*
 * Declares a lock bound to one tutorial key, which comes in through VisitFields while Inject
 * supplies the services; Init needs both services before it subscribes.
 */
#pragma once

#include <memory>

#include "core/contracts/tutorial/ITutorialManager.h"
#include "core/keys/TutorialKey.h"
#include "game/ui/bottombar/BaseBottomBarLock.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::UI::BottomBar {

// Shut until the tutorial step is completed; listens while the holding screen is shown.
class TutorialLockContainer final : public BaseBottomBarLock {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", TutorialLockContainer, "Tarnwell.Game")

public:
    // Decides both what IsLocked asks for and which completion event is passed on.
    ZazeZode::Core::TutorialKey tutorialKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    bool IsLocked() const override;
    void Init() override;

private:
    // May be null after Inject, in which case the lock does not hold the button shut.
    std::shared_ptr<ZazeZode::Core::ITutorialManager> tutorialManager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::UI::BottomBar
