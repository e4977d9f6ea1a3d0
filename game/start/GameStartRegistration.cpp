/*
 * Adds the start-up's component classes, two display orders and the loader screen to the registry
 * it is given, keeping no state of its own.
 */
#include "game/start/GameStartRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/BattleLifetimeScope.h"
#include "game/start/GameLifetimeScope.h"
#include "game/start/GameLoaderScreen.h"

namespace Tarnwell {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void GameStartRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<GameLoaderScreen>()
        .Component<GameLifetimeScope>()
        .Component<BattleLifetimeScope>();

    registry.Order(GameOrderKeys::OfflineIncome, "OfflineIncome", "TutorialOrder")
        .Order(GameOrderKeys::PreRegisterBonus, "PreRegisterBonus");

    // The screen is tied by key to LoadingOrder, not to either of the orders added just above, and
    // its view is given as a prefab address rather than as a loaded object.
    registry.Screen(ScreenKeys::LoadingOrder::GameLoader, "GameLoader", GameOrderKeys::LoadingOrder,
                    "prefabs/screens/GameLoader");
}

}  // namespace Tarnwell
