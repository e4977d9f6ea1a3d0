#pragma once

#include <memory>

#include "game/data/tutorial/MergeItemKeyParams.h"
#include "game/data/tutorial/UpgradeKeyParams.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/stations/PageButton.h"
#include "game/ui/stations/StationPageController.h"
#include "game/ui/stations/StationsScreen.h"
#include "game/ui/stations/StoragePageController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The stations screen's steps: buy a station, open the storages' page, upgrade a storage.
// Each presses what it pointed at once the overlay has gone; a row the page does not have
// fails the step.
class StationsTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::UI::Stations::StationsScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", StationsTutorialAction, "Tarnwell")

public:
    Platform::ComponentRef<Game::UI::Stations::StationPageController> stationsController;
    Platform::ComponentRef<Game::UI::Stations::PageButton> storagesPageButton;
    Platform::ComponentRef<Game::UI::Stations::StoragePageController> storagesController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    Platform::Task<> PointToStation(
        TutorialParamsPtr params, std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemKeyParams> item);
    Platform::Task<> PointToStorages(TutorialParamsPtr params);
    // Waits until the row has finished its set-up.
    Platform::Task<> PointToStorage(
        TutorialParamsPtr params,
        std::shared_ptr<Tarnwell::UI::Tutorial::UpgradeKeyParams> upgrade);
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
