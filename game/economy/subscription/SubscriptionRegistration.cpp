/*
 * Registers the saved subscription state and the manager that works on it, listing IDayUpdatable
 * beside the manager as its contract.
 */
#include "game/economy/subscription/SubscriptionRegistration.h"

#include "game/economy/subscription/SubscriptionManager.h"
#include "game/economy/subscription/SubscriptionState.h"

namespace Tarnwell::Game::Economy {

void SubscriptionRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<SubscriptionState>().Type<SubscriptionManager, IDayUpdatable>();
}

}  // namespace Tarnwell::Game::Economy
