#include "ui/widgets/safearea/BottomSafeAreaNegativePosWithScale.h"

namespace ZazeZode::UI {

void BottomSafeAreaNegativePosWithScale::UpdatePaddings() {
    Platform::RectTransform& rect = Rect();
    const float inset = BottomOffset();
    const float height = rect.Size().y;
    // A view no taller than the inset would be scaled by nothing or turned over.
    if (height - inset <= 0.0F) return;
    Platform::Vector2 position = rect.AnchoredPosition();
    position.y -= inset * (height / (height - inset));
    rect.SetAnchoredPosition(position);
}

}  // namespace ZazeZode::UI
