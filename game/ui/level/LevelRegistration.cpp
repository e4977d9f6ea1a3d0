/*
 * Registers the level components and then the screens that use them, each with its key, name,
 * order group and prefab path. The slider is a component only and has no screen entry.
 */
#include "game/ui/level/LevelRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/level/LevelInfoAlert.h"
#include "game/ui/level/LevelProgressSlider.h"
#include "game/ui/level/LevelUpAlert.h"
#include "game/ui/level/LoadingScreen.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void LevelRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<LevelProgressSlider>()
        .Component<LevelUpAlert>()
        .Component<LevelInfoAlert>()
        .Component<LoadingScreen>();
    // Both alerts share the alert order, while the loading screen is placed in an order of its
    // own.
    registry.Screen(ScreenKeys::AlertOrder::LevelUp, "LevelUp", GameOrderKeys::AlertOrder,
                    "prefabs/screens/LevelUpAlert");
    registry.Screen(ScreenKeys::AlertOrder::LevelInfo, "LevelInfo", GameOrderKeys::AlertOrder,
                    "prefabs/screens/LevelInfoAlert");
    registry.Screen(ScreenKeys::LoadingOrder::Loading, "Loading", GameOrderKeys::LoadingOrder,
                    "prefabs/screens/LoadingScreen");
}

}  // namespace Tarnwell::Game::UI
