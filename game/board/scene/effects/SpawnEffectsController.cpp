/*
 * Listens to the station manager's spawn event and plays the pooled effect at the slot it names.
 */
#include "game/board/scene/effects/SpawnEffectsController.h"

#include "game/board/model/stations/StationManager.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void SpawnEffectsController::Inject(Platform::IObjectResolver& resolver) {
    BaseEffectsController::Inject(resolver);
    stationManager_ = resolver.ResolveOptional<StationManager>();
}

Platform::Disposable SpawnEffectsController::Subscribe() {
    // With no station manager the base simply keeps an empty subscription.
    if (!stationManager_) return {};
    return stationManager_->OnSpawnItem().Subscribe([this](const SlotId& slot) { Play(slot); });
}

}  // namespace Tarnwell::Game::Board
