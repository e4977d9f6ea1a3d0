#pragma once

#include "game/ui/bottombar/BaseBottomBarLock.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::UI::BottomBar {

// Shut for good: a screen that is not in the game yet.
class ForeverLockContainer final : public BaseBottomBarLock {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", ForeverLockContainer, "Tarnwell.Game")

public:
    bool IsLocked() const override { return true; }
    void Init() override {}
};

}  // namespace Tarnwell::UI::BottomBar
