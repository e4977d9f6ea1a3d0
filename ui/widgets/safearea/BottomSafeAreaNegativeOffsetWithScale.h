#pragma once

#include <optional>

#include "platform/engine/ComponentRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/BottomSafeAreaOffsetWithScale.h"
#include "ui/widgets/safearea/SafeAreaElement.h"

namespace ZazeZode::UI {

// A view inside a shrunk bottom container (on its own node or an ancestor) that must still
// reach the screen's bottom: its bottom edge goes down by the inset times the container's
// scale, once the container has one. Without a container the factor is 1.
class BottomSafeAreaNegativeOffsetWithScale final : public SafeAreaElement {
    BUNKER_TYPE("ZazeZode.UI", BottomSafeAreaNegativeOffsetWithScale, "ZazeZode.UI")

protected:
    void UpdatePaddings() override;
    void OnDestroy() override { waiting_.Dispose(); }

private:
    BottomSafeAreaOffsetWithScale* PositiveOffset();
    void UpdateSize(std::optional<float> scale);

    Platform::ComponentRef<BottomSafeAreaOffsetWithScale> positiveOffset_;
    bool searched_ = false;
    Platform::Disposable waiting_;
};

}  // namespace ZazeZode::UI
