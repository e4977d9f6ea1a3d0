/*
 * Puts the code adapter and the analytics manager into the registry, the latter paired with
 * IGameAnalyticsManager as its interface.
 */
#include "game/economy/EconomyRegistration.h"

#include "game/economy/CurrencyCodeAdapter.h"
#include "game/economy/GameAnalyticsManager.h"

namespace ZazeZode::Game {

void EconomyRegistration::Register(Core::Registry& registry) {
    registry.Type<CurrencyCodeAdapter>().Type<GameAnalyticsManager, IGameAnalyticsManager>();
}

}  // namespace ZazeZode::Game
