/*
 * Adds the milestone components to the registry, then the screen under its AlertOrder key with the
 * path of its prefab.
 */
#include "game/ui/milestones/MilestonesRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/milestones/MilestoneItem.h"
#include "game/ui/milestones/MilestonesScreen.h"
#include "game/ui/milestones/RewardMilestoneItem.h"

namespace Tarnwell::Game::UI {

void MilestonesRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<RewardMilestoneItem>()
        .Component<MilestoneItem>()
        .Component<MilestonesScreen>();
    // The screen's name is MilestonesAlert while its prefab is MilestonesScreen, so a rename of
    // one does not carry over to the other.
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::MilestonesAlert, "MilestonesAlert",
                    ZazeZode::Game::GameOrderKeys::AlertOrder, "prefabs/screens/MilestonesScreen");
}

}  // namespace Tarnwell::Game::UI
