/*
 * Groups three pointing steps for EquipmentsScreen, each with its own component reference. Two of
 * them know their button in advance. The third receives a screen key as a second argument and
 * searches the bottom bar for the button that opens that screen.
 */
#pragma once

#include <memory>

#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/data/tutorial/BottomBarScreenParams.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/bottombar/BottomBarController.h"
#include "game/ui/prices/CurrencyAmountButton.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The hero equipment screen's steps: the summon and battle buttons are pressed once the
// overlay has gone; the bottom bar's button is only pointed at.
class EquipmentsTutorialAction final : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<
                                           Game::UI::Equipments::EquipmentsScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", EquipmentsTutorialAction, "Tarnwell")

public:
    Platform::ComponentRef<Game::UI::CurrencyAmountButton> gachaButton;
    // Holds the whole bar rather than one button, because the wanted button depends on the step's
    // record.
    Platform::ComponentRef<Tarnwell::UI::BottomBar::BottomBarController> bottomBarController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> battleButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    Platform::Task<> PointToGacha(TutorialParamsPtr params);
    // Throws std::invalid_argument if the record is null or no button matches its key, in both
    // cases before the overlay opens.
    Platform::Task<> PointToTabBar(
        TutorialParamsPtr params,
        std::shared_ptr<Tarnwell::UI::Tutorial::BottomBarScreenParams> screen);
    Platform::Task<> PointToBattle(TutorialParamsPtr params);
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
