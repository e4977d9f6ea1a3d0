#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaSidedElement.h"

namespace ZazeZode::UI {

// Moves the view away from the unsafe sides.
class SafeAreaPos final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaPos, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

// The same inward insets taken away: the view reaches out into the unsafe area.
class SafeAreaNegativePos final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaNegativePos, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

}  // namespace ZazeZode::UI
