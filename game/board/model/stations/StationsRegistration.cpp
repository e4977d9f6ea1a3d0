/*
 * Adds the station types to the registry in two separate calls, so the spawning manager and the
 * records of opened things can be registered at different points.
 */
#include "game/board/model/stations/StationsRegistration.h"

#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/board/model/stations/OpenedItemsState.h"
#include "game/board/model/stations/OpenedStationChainsManager.h"
#include "game/board/model/stations/OpenedStationChainsState.h"
#include "game/board/model/stations/StationManager.h"

namespace Tarnwell::Game::Board {

void StationsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<StationManager>();
}

void StationsRegistration::RegisterOpened(ZazeZode::Core::Registry& registry) {
    // Both managers are registered together with their interfaces, the two states by class alone.
    registry.Type<OpenedStationChainsManager, IOpenedStationChainsManager>()
        .Type<OpenedStationChainsState>()
        .Type<OpenedItemsManager, IOpenedItemsManager>()
        .Type<OpenedItemsState>();
}

}  // namespace Tarnwell::Game::Board
