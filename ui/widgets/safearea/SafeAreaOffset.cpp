/*
 * Moves the chosen edges of a view by reading its two corner offsets, shifting them and writing
 * both back.
 */
#include "ui/widgets/safearea/SafeAreaOffset.h"

namespace ZazeZode::UI {

namespace {

// Edges move in by the insets (sign 1) or out (sign -1).
template <class Insets>
void ApplyOffsets(Platform::RectTransform& rect, const Insets& insets, float sign) {
    Platform::Vector2 min = rect.OffsetMin();
    Platform::Vector2 max = rect.OffsetMax();
    // Inward is down for the top edge: a top inset of 40 takes max.y from -10 to -50, or to 30
    // with sign -1.
    max.y -= sign * insets.top;
    min.y += sign * insets.bottom;
    min.x += sign * insets.left;
    max.x -= sign * insets.right;
    rect.SetOffsetMin(min);
    rect.SetOffsetMax(max);
}

}  // namespace

void SafeAreaOffset::UpdatePaddings() {
    ApplyOffsets(Rect(), Insets(), 1.0F);
}

void SafeAreaNegativeOffset::UpdatePaddings() {
    ApplyOffsets(Rect(), Insets(), -1.0F);
}

}  // namespace ZazeZode::UI
