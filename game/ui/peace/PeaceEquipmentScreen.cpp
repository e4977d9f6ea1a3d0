/*
 * Prepares the equipment list's card pools when the screen is made, and hides the generate button
 * each time it is shown, before handing each step on to the base screen.
 */
#include "game/ui/peace/PeaceEquipmentScreen.h"

#include <utility>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

void PeaceEquipmentScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("peaceEquipmentsController", peaceEquipmentsController);
    fields("generateEquipmentButton", generateEquipmentButton);
}

void PeaceEquipmentScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    // The list's CreateItems does nothing until this has run, so the pools are made ahead of the
    // base screen's own setup.
    if (PeaceEquipmentsController* list = peaceEquipmentsController.Get()) list->InitPool();
    BaseScreen::OnAfterInstantiate(std::move(element));
}

Platform::Task<> PeaceEquipmentScreen::Show(bool fast) {
    if (Platform::Node* button = generateEquipmentButton.Get()) button->SetActive(false);
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

}  // namespace Tarnwell::Game::UI::Peace
