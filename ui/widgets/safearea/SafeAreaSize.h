#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaSidedElement.h"

namespace ZazeZode::UI {

// Grows the view by the insets of its sides (into the unsafe area when anchored there).
class SafeAreaSize final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaSize, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

// The same insets taken away.
class SafeAreaNegativeSize final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaNegativeSize, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

}  // namespace ZazeZode::UI
