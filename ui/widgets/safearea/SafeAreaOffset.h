#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaSidedElement.h"

namespace ZazeZode::UI {

// Moves the view's edges in from the unsafe sides.
class SafeAreaOffset final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaOffset, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

// The same inward insets taken away: the view reaches out into the unsafe area.
class SafeAreaNegativeOffset final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaNegativeOffset, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

}  // namespace ZazeZode::UI
