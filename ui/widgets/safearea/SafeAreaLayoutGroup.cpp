/*
 * Adds the chosen sides' insets to a layout group's padding or takes them away; both classes share
 * one helper and differ only in the sign they pass.
 */
#include "ui/widgets/safearea/SafeAreaLayoutGroup.h"

#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutGroup.h"

namespace ZazeZode::UI {

namespace {

// Margins are whole units: each inset is cut toward zero before it is added.
template <class Insets>
void ApplyPadding(Platform::LayoutGroup* group, const Insets& insets, int sign) {
    if (group == nullptr) return;
    Platform::LayoutPadding padding = group->Padding();
    // The cut comes before the sign and for each side alone, so an inset of 10.7 gives 10 or -10
    // and the two classes undo each other exactly.
    padding.top += sign * static_cast<int>(insets.top);
    padding.bottom += sign * static_cast<int>(insets.bottom);
    padding.left += sign * static_cast<int>(insets.left);
    padding.right += sign * static_cast<int>(insets.right);
    group->SetPadding(padding);
}

}  // namespace

void SafeAreaLayoutGroup::UpdatePaddings() {
    ApplyPadding(GetComponent<Platform::LayoutGroup>(), Insets(), 1);
}

void SafeAreaNegativeLayoutGroup::UpdatePaddings() {
    ApplyPadding(GetComponent<Platform::LayoutGroup>(), Insets(), -1);
}

}  // namespace ZazeZode::UI
