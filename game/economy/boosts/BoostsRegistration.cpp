/*
 * Puts BoostsManager and BoostsState into the registry under their own types, with no interface in
 * between.
 */
#include "game/economy/boosts/BoostsRegistration.h"

#include "game/economy/boosts/BoostsManager.h"
#include "game/economy/boosts/BoostsState.h"

namespace Tarnwell::Game::Economy {

void BoostsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<BoostsManager>().Type<BoostsState>();
}

}  // namespace Tarnwell::Game::Economy
