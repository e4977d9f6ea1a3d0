#include "ui/widgets/safearea/BottomSafeAreaNegativeOffsetWithScale.h"

#include <cmath>

#include "platform/engine/Node.h"

namespace ZazeZode::UI {

BottomSafeAreaOffsetWithScale* BottomSafeAreaNegativeOffsetWithScale::PositiveOffset() {
    if (!searched_) {
        searched_ = true;
        for (Platform::Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
            if (auto* found = node->GetComponent<BottomSafeAreaOffsetWithScale>()) {
                positiveOffset_ = Platform::ComponentRef<BottomSafeAreaOffsetWithScale>(found);
                break;
            }
        }
    }
    return positiveOffset_.Get();
}

void BottomSafeAreaNegativeOffsetWithScale::UpdatePaddings() {
    if (std::abs(BottomOffset()) < 0.001F) return;
    BottomSafeAreaOffsetWithScale* container = PositiveOffset();
    if (container == nullptr) {
        UpdateSize(1.0F);
    } else if (container->Scale()) {
        UpdateSize(container->Scale());
    } else {
        waiting_ = container->ScaleUpdated().Subscribe(
            [this](std::optional<float> scale) { UpdateSize(scale); });
    }
}

void BottomSafeAreaNegativeOffsetWithScale::UpdateSize(std::optional<float> scale) {
    if (!scale) return;
    Platform::RectTransform& rect = Rect();
    rect.SetOffsetMin({rect.OffsetMin().x, rect.OffsetMin().y - BottomOffset() * *scale});
    // Once: the container's later adjustments are its own.
    waiting_.Dispose();
}

}  // namespace ZazeZode::UI
