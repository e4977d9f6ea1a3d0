/*
 * Binds a buying step to BuyStationScreen: the base template shows the overlay and waits, and this
 * class names the price button that gets the click.
 */
#pragma once

#include <utility>

#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/stations/BuyStationScreen.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The station purchase alert's step: point at its price button, then press it.
class BuyItemAlertTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::UI::Stations::BuyStationScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", BuyItemAlertTutorialAction, "Tarnwell")

public:
    // Null at the start of BuyStation makes the step throw before the overlay opens; a button
    // destroyed while the overlay is up is passed over without an error.
    Platform::ComponentRef<Game::UI::PriceButton> priceButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    Platform::Task<> BuyStation(TutorialParamsPtr params);
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
