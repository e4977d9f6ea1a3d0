#include "game/start/GameStartRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/BattleLifetimeScope.h"
#include "game/start/GameLifetimeScope.h"
#include "game/start/GameLoaderScreen.h"
#include "game/start/PlaceholderScreen.h"

namespace Tarnwell {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void GameStartRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<GameLoaderScreen>()
        .Component<PlaceholderScreen>()
        .Component<GameLifetimeScope>()
        .Component<BattleLifetimeScope>();

    registry.Order(GameOrderKeys::OfflineIncome, "OfflineIncome", "TutorialOrder")
        .Order(GameOrderKeys::PreRegisterBonus, "PreRegisterBonus");

    // A plain stand-in until the main screen is built.
    registry.Screen(ScreenKeys::MainOrder::Main, "Main", GameOrderKeys::MainOrder,
                    "prefabs/screens/MainPlaceholder");
    registry.Screen(ScreenKeys::LoadingOrder::GameLoader, "GameLoader", GameOrderKeys::LoadingOrder,
                    "prefabs/screens/GameLoader");
    // A plain stand-in until the loading screen is built.
    registry.Screen(ScreenKeys::LoadingOrder::Loading, "Loading", GameOrderKeys::LoadingOrder,
                    "prefabs/screens/LoadingPlaceholder");
}

}  // namespace Tarnwell
