/*
 * Makes the storage UI known to the registry: first the component types, then the screens, each
 * tying a key and a name to an order and a prefab path.
 */
#include "game/ui/storages/StoragesUIRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/storages/ConfirmStorageBuyScreen.h"
#include "game/ui/storages/StorageInfoScreen.h"
#include "game/ui/storages/StorageScreen.h"
#include "game/ui/storages/StorageSlotController.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void StoragesUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<StorageSlotController>()
        .Component<StorageScreen>()
        .Component<StorageInfoScreen>()
        .Component<ConfirmStorageBuyScreen>();
    // The prefab paths are plain strings, so a renamed or moved prefab must be changed here by
    // hand; the compiler will not notice.
    registry.Screen(ScreenKeys::AlertOrder::StorageScreen, "StorageScreen",
                    GameOrderKeys::AlertOrder, "prefabs/screens/StorageScreen");
    // The screen's name and its prefab differ here: StorageInfo uses StorageInfoScreen.
    registry.Screen(ScreenKeys::AlertOrder::StorageInfo, "StorageInfo", GameOrderKeys::AlertOrder,
                    "prefabs/screens/StorageInfoScreen");
    registry.Screen(ScreenKeys::AlertOrder::ConfirmBuyStorage, "ConfirmBuyStorage",
                    GameOrderKeys::AlertOrder, "prefabs/screens/ConfirmStorageBuyScreen");
}

}  // namespace Tarnwell::Game::UI
