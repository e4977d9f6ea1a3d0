/*
 * Registers the adventure screen's tutorial methods and hands its battle button to the inherited
 * PointToButton, which shows the overlay, waits until it closes and then presses.
 */
#include "game/tutorial/AdventureTutorialAction.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

void AdventureTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("battleButton", battleButton);
}

void AdventureTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<AdventureTutorialAction>();
    AddShowText(action);
    // The quoted name is what the design data calls, so renaming the C++ method must leave the
    // string as it is.
    action.Method("PointToBattle", "Указать на бой", &AdventureTutorialAction::PointToBattle);
}

Platform::Task<> AdventureTutorialAction::PointToBattle(TutorialParamsPtr params) {
    co_await PointToButton(std::move(params), battleButton.Get());
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
