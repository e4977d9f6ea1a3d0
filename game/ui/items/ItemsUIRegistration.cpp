/*
 * Enters the stat factory as a plain type and the four item widgets as components, so that one
 * call to Register makes them all known to the registry.
 */
#include "game/ui/items/ItemsUIRegistration.h"

#include "game/ui/items/EnergySlider.h"
#include "game/ui/items/FeedLabelController.h"
#include "game/ui/items/ItemLevelController.h"
#include "game/ui/items/StatInfoFactory.h"
#include "game/ui/items/StatItem.h"

namespace Tarnwell::Game::UI {

void ItemsUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<Factories::Stats::StatInfoFactory>();
    registry.Component<Main::StatItem>()
        .Component<Main::ItemLevelController>()
        .Component<Main::FeedLabelController>()
        .Component<Main::EnergySlider>();
}

}  // namespace Tarnwell::Game::UI
