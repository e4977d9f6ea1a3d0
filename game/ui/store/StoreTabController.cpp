/*
 * Passes a tab's button presses on and paints the tab for its state. Awake links the button to the
 * tab's own click stream, and SetActive applies a state chosen by the caller. A press does not
 * change the look by itself: StoreTabsContainer listens, scrolls and calls SetActive on the tabs.
 */
#include "game/ui/store/StoreTabController.h"

#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void StoreTabController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
    fields("icon", icon)("bg", bg)("shadow", shadow)("text", text);
    fields("bgActiveColor", bgActiveColor)("iconActiveColor", iconActiveColor);
    fields("shadowActiveColor", shadowActiveColor)("bgInactiveColor", bgInactiveColor);
    fields("iconInactiveColor", iconInactiveColor)("shadowInactiveColor", shadowInactiveColor);
    fields("layoutElement", layoutElement)("inactiveWidth", inactiveWidth);
    fields("activeWidth", activeWidth)("type", type);
}

void StoreTabController::Awake() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        // The weak pointer stops a late press from reaching a tab that no longer exists; capturing
        // a shared one would keep the tab alive through its own subscription.
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        clickSubscription_ = pressable->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) onClick_.OnNext();
        });
    }
}

void StoreTabController::SetActive(bool isActive) {
    if (Platform::CanvasImage* image = icon.Get()) {
        image->SetColor(isActive ? iconActiveColor : iconInactiveColor);
    }
    if (Platform::CanvasImage* image = bg.Get()) {
        image->SetColor(isActive ? bgActiveColor : bgInactiveColor);
    }
    if (Platform::CanvasImage* image = shadow.Get()) {
        image->SetColor(isActive ? shadowActiveColor : shadowInactiveColor);
    }
    // The caption is hidden by switching off its node, so anything placed under that node
    // disappears with it.
    if (Platform::TextLabel* caption = text.Get()) caption->GetNode().SetActive(isActive);
    if (Platform::LayoutElement* layout = layoutElement.Get()) {
        layout->SetPreferredWidth(isActive ? activeWidth : inactiveWidth);
    }
}

}  // namespace Tarnwell::Game::UI
