/*
 * Grows or shrinks a view's size delta by the chosen sides' insets; the position is not written
 * here.
 */
#include "ui/widgets/safearea/SafeAreaSize.h"

namespace ZazeZode::UI {

namespace {

template <class Insets>
void ApplySize(Platform::RectTransform& rect, const Insets& insets, float sign) {
    Platform::Vector2 size = rect.SizeDelta();
    // Opposite sides add up: top 40 and bottom 10 change y by 50, or by -50 with sign -1.
    size.y += sign * insets.top;
    size.y += sign * insets.bottom;
    size.x += sign * insets.left;
    size.x += sign * insets.right;
    rect.SetSizeDelta(size);
}

}  // namespace

void SafeAreaSize::UpdatePaddings() {
    ApplySize(Rect(), Insets(), 1.0F);
}

void SafeAreaNegativeSize::UpdatePaddings() {
    ApplySize(Rect(), Insets(), -1.0F);
}

}  // namespace ZazeZode::UI
