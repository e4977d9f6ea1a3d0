/*
 * Colours one tab according to whether its type is the one currently listed. The tab does not
 * handle its own clicks: the list screen subscribes to its button and calls UpdateView on every
 * tab after a change.
 */
#include "game/ui/progressitems/ProgressItemsTab.h"

namespace Tarnwell::Game::UI {

void ProgressItemsTab::VisitFields(Platform::FieldVisitor& fields) {
    fields("tabType", tabType)("tabIcon", tabIcon)("background", background);
    fields("tabTitleText", tabTitleText)("iconActiveColor", iconActiveColor);
    fields("iconInactiveColor", iconInactiveColor)("backgroundActiveColor", backgroundActiveColor);
    fields("backgroundInactiveColor", backgroundInactiveColor)("button", button);
}

void ProgressItemsTab::UpdateView(ZazeZode::Game::ItemProgressType current) {
    active_ = current == TabType();
    // Icon and title share one colour, while the background has its own pair.
    const Platform::ColorF icon = active_ ? iconActiveColor : iconInactiveColor;
    if (Platform::CanvasImage* image = tabIcon.Get()) image->SetColor(icon);
    if (Platform::TextLabel* label = tabTitleText.Get()) label->SetColor(icon);
    if (Platform::CanvasImage* image = background.Get()) {
        image->SetColor(active_ ? backgroundActiveColor : backgroundInactiveColor);
    }
}

}  // namespace Tarnwell::Game::UI
