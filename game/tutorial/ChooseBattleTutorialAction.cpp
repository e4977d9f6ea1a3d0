/*
 * Registers the battle choice screen's tutorial methods and sends its adventure button through the
 * inherited PointToButton, so the press comes after the overlay has closed.
 */
#include "game/tutorial/ChooseBattleTutorialAction.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

void ChooseBattleTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("adventureButton", adventureButton);
}

void ChooseBattleTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<ChooseBattleTutorialAction>();
    AddShowText(action);
    action.Method("PointToAdventure", "Указать на приключение",
                  &ChooseBattleTutorialAction::PointToAdventure);
}

Platform::Task<> ChooseBattleTutorialAction::PointToAdventure(TutorialParamsPtr params) {
    // The button is looked up at this moment; a null one ends the step with std::invalid_argument
    // before the overlay is asked for.
    co_await PointToButton(std::move(params), adventureButton.Get());
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
