/*
 * Registers the offline-income view's three component types in one chain, then its screen, tying
 * the alert's screen key to a name, an order key and the path of its prefab.
 */
#include "game/ui/offline/OfflineIncomeRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/offline/EnergyItem.h"
#include "game/ui/offline/LockedState.h"
#include "game/ui/offline/OfflineScreen.h"

namespace Tarnwell::Game::UI {

void OfflineIncomeRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<LockedState>().Component<EnergyItem>().Component<OfflineScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::OfflineIncome::OfflineAlert, "OfflineAlert",
                    ZazeZode::Game::GameOrderKeys::OfflineIncome, "prefabs/screens/OfflineScreen");
}

}  // namespace Tarnwell::Game::UI
