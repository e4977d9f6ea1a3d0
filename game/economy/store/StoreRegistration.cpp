/*
 * Hands the registry the store's state and its manager, the manager being listed under
 * IDayUpdatable as well.
 */
#include "game/economy/store/StoreRegistration.h"

#include "game/economy/store/StoreManager.h"
#include "game/economy/store/StoreState.h"

namespace Tarnwell::Game::Economy {

void StoreRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<StoreState>().Type<StoreManager, IDayUpdatable>();
}

}  // namespace Tarnwell::Game::Economy
