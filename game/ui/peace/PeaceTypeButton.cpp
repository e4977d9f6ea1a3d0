/*
 * Turns presses of the tab's button into an event carrying the tab's type, and recolours the tab
 * for the type selected.
 */
#include "game/ui/peace/PeaceTypeButton.h"

#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void PeaceTypeButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("type", type).Required("button", button)("bg", bg)("icon", icon);
    fields("activeBgColor", activeBgColor)("inactiveBgColor", inactiveBgColor);
    fields("activeIconColor", activeIconColor)("inactiveIconColor", inactiveIconColor);
}

void PeaceTypeButton::Listen() {
    if (listening_) return;
    ZazeZode::UI::UIButton* pressable = button.Get();
    if (pressable == nullptr) return;
    // Set only once a button was found, so a call made without one can be repeated later.
    listening_ = true;
    // The type is read at the press, not when subscribing.
    clicks_.Add(pressable->OnClick().Subscribe([this] { onTypeSelected_.OnNext(type); }));
}

void PeaceTypeButton::UpdateView(ZazeZode::Game::PeaceEquipmentType selected) {
    const bool active = selected == type;
    if (Platform::CanvasImage* image = bg.Get()) {
        image->SetColor(active ? activeBgColor : inactiveBgColor);
    }
    if (Platform::CanvasImage* image = icon.Get()) {
        image->SetColor(active ? activeIconColor : inactiveIconColor);
    }
}

}  // namespace Tarnwell::Game::UI::Peace
