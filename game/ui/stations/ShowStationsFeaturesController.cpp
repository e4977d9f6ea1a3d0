/*
 * Resolves the stations config and the availability manager and, on Init, passes both to the
 * marking routine that StationPageController also uses after building its rows.
 */
#include "game/ui/stations/ShowStationsFeaturesController.h"

#include "game/data/stations/StationsConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/stations/StationPageController.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Stations {

void ShowStationsFeaturesController::Inject(Platform::IObjectResolver& resolver) {
    stationsConfig_ = resolver.ResolveOptional<ZazeZode::Game::StationsConfig>();
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
}

Platform::Task<> ShowStationsFeaturesController::Init() {
    // Either pointer may be null, in which case the call returns without marking a station.
    StationPageController::ShowStationFeatures(stationsConfig_.get(), availabilityManager_.get());
    co_return;
}

}  // namespace Tarnwell::Game::UI::Stations
