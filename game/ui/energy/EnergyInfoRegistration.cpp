/*
 * Registers the component types of the energy production screen and its sections, along with the
 * dog screen, then declares both screens with their keys, names and prefabs. The prefabs supply
 * the layout; these classes supply the behaviour.
 */
#include "game/ui/energy/EnergyInfoRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/energy/DogInfoScreen.h"
#include "game/ui/energy/EnergyProductionContainer.h"
#include "game/ui/energy/EnergyProductionInfoScreen.h"
#include "game/ui/energy/ItemHeadController.h"
#include "game/ui/energy/LockedState.h"

namespace Tarnwell::Game::UI::Energy {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void EnergyInfoRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<EnergyProductionInfoScreen>()
        .Component<EnergyProductionContainer>()
        .Component<ItemHeadController>()
        .Component<LockedState>()
        .Component<DogInfoScreen>();
    // Both screens share the alert order. The key is what other code opens a screen by, and the
    // path names its prefab.
    registry.Screen(ScreenKeys::AlertOrder::EnergyProduction, "EnergyProduction",
                    GameOrderKeys::AlertOrder, "prefabs/energy/EnergyProductionScreen");
    registry.Screen(ScreenKeys::AlertOrder::DogInfo, "DogInfo", GameOrderKeys::AlertOrder,
                    "prefabs/energy/DogInfoScreen");
}

}  // namespace Tarnwell::Game::UI::Energy
