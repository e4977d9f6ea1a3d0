#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaSidedElement.h"

namespace ZazeZode::UI {

// Adds the insets, in whole units, to the inner margins of the view's layout group.
class SafeAreaLayoutGroup final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaLayoutGroup, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

// The same insets taken away.
class SafeAreaNegativeLayoutGroup final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaNegativeLayoutGroup, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

}  // namespace ZazeZode::UI
