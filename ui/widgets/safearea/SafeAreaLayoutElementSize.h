#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaSidedElement.h"

namespace ZazeZode::UI {

// Adds the insets to the minimum size of the view's layout element.
class SafeAreaLayoutElementSize final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaLayoutElementSize, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

// The same insets taken away.
class SafeAreaNegativeLayoutElementSize final : public SafeAreaSidedElement {
    BUNKER_TYPE("ZazeZode.UI", SafeAreaNegativeLayoutElementSize, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

}  // namespace ZazeZode::UI
