/*
 * Binds the offer types in the registry, with the checkers under the interface that OffersManager
 * resolves as a list.
 */
#include "game/economy/offers/OffersRegistration.h"

#include "game/economy/offers/BunkerLevelTriggerChecker.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/offers/OffersState.h"
#include "game/economy/offers/StorageTriggerChecker.h"

namespace Tarnwell::Game::Economy {

void OffersRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<OffersManager, IOffersManager>()
        .Type<BunkerLevelTriggerChecker, IOfferTriggerChecker>()
        .Type<StorageTriggerChecker, IOfferTriggerChecker>()
        .Type<OffersState>();
}

}  // namespace Tarnwell::Game::Economy
