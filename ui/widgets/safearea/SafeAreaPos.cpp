/*
 * Shifts a view's anchored position away from the chosen sides, or toward them with sign -1.
 */
#include "ui/widgets/safearea/SafeAreaPos.h"

namespace ZazeZode::UI {

namespace {

template <class Insets>
void ApplyPosition(Platform::RectTransform& rect, const Insets& insets, float sign) {
    Platform::Vector2 position = rect.AnchoredPosition();
    // Opposite sides work against each other: top 40 and bottom 10 move y by -30, and equal left
    // and right insets cancel out.
    position.y -= sign * insets.top;
    position.y += sign * insets.bottom;
    position.x += sign * insets.left;
    position.x -= sign * insets.right;
    rect.SetAnchoredPosition(position);
}

}  // namespace

void SafeAreaPos::UpdatePaddings() {
    ApplyPosition(Rect(), Insets(), 1.0F);
}

void SafeAreaNegativePos::UpdatePaddings() {
    ApplyPosition(Rect(), Insets(), -1.0F);
}

}  // namespace ZazeZode::UI
