/*
 * Makes the managers and states of energy restoration known to the registry; the ads manager is
 * entered under IDayUpdatable as well, the interface that carries its daily reset.
 */
#include "game/economy/restoration/RestorationRegistration.h"

#include "game/economy/restoration/EnergyAdsRestorationManager.h"
#include "game/economy/restoration/EnergyAdsRestorationState.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/restoration/EnergyRestorationState.h"

namespace Tarnwell::Game::Economy {

void RestorationRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<EnergyRestorationManager>()
        .Type<EnergyRestorationState>()
        .Type<EnergyAdsRestorationManager, IDayUpdatable>()
        .Type<EnergyAdsRestorationState>();
}

}  // namespace Tarnwell::Game::Economy
