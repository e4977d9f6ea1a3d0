/*
 * Raises or lowers a layout element's minimum size by the insets of the chosen sides; both classes
 * share one helper and pass opposite signs.
 */
#include "ui/widgets/safearea/SafeAreaLayoutElementSize.h"

#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutElement.h"

namespace ZazeZode::UI {

namespace {

// A template because the insets' type is a protected nested struct, which a free function cannot
// name.
template <class Insets>
void ApplyMinimum(Platform::LayoutElement* element, const Insets& insets, float sign) {
    if (element == nullptr) return;
    element->SetMinHeight(element->MinHeight() + sign * (insets.top + insets.bottom));
    element->SetMinWidth(element->MinWidth() + sign * (insets.left + insets.right));
}

}  // namespace

void SafeAreaLayoutElementSize::UpdatePaddings() {
    ApplyMinimum(GetComponent<Platform::LayoutElement>(), Insets(), 1.0F);
}

void SafeAreaNegativeLayoutElementSize::UpdatePaddings() {
    ApplyMinimum(GetComponent<Platform::LayoutElement>(), Insets(), -1.0F);
}

}  // namespace ZazeZode::UI
