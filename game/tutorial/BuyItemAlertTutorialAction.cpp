/*
 * Registers the purchase alert's tutorial methods and passes its price button to the inherited
 * PointToPriceButton, which waits for the overlay to close before clicking.
 */
#include "game/tutorial/BuyItemAlertTutorialAction.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

void BuyItemAlertTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("priceButton", priceButton);
}

void BuyItemAlertTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<BuyItemAlertTutorialAction>();
    AddShowText(action);
    action.Method("BuyStation", "Купить станцию", &BuyItemAlertTutorialAction::BuyStation);
}

Platform::Task<> BuyItemAlertTutorialAction::BuyStation(TutorialParamsPtr params) {
    // A PriceButton is pressed through its own Click(), not UIButton's SimulateClick(), hence the
    // separate helper.
    co_await PointToPriceButton(std::move(params), priceButton.Get());
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
