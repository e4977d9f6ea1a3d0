#pragma once

#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaElement.h"

namespace ZazeZode::UI {

// Moves the view down into the bottom inset by as much as a shrunk bottom container of its
// height would scale it, without looking for one.
class BottomSafeAreaNegativePosWithScale final : public SafeAreaElement {
    BUNKER_TYPE("ZazeZode.UI", BottomSafeAreaNegativePosWithScale, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
};

}  // namespace ZazeZode::UI
