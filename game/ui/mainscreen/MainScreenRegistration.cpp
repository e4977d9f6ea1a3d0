/*
 * Enters the main screen's component types, the screen itself with its prefab, and one helper type
 * in the registry, all in a single call made through a static method that keeps no state.
 */
#include "game/ui/mainscreen/MainScreenRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/mainscreen/BunkerProgressController.h"
#include "game/ui/mainscreen/CompletedQuestController.h"
#include "game/ui/mainscreen/FeatMilestoneViewUtils.h"
#include "game/ui/mainscreen/HudPartSlot.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/mainscreen/MilestoneController.h"
#include "game/ui/mainscreen/ProgressesController.h"
#include "game/ui/mainscreen/QuestsController.h"
#include "game/ui/mainscreen/RewardMilestoneItem.h"
#include "game/ui/mainscreen/ShowedProgressController.h"
#include "game/ui/mainscreen/ShowedQuestController.h"

namespace Tarnwell::Game::UI::Main {

void MainScreenRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<BunkerProgressController>()
        .Component<HudPartSlot>()
        .Component<CompletedQuestController>()
        .Component<ShowedQuestController>()
        .Component<QuestsController>()
        .Component<ShowedProgressController>()
        .Component<ProgressesController>()
        .Component<RewardMilestoneItem>()
        .Component<MilestoneController>()
        .Component<MainInfoController>()
        .Component<MainScreen>();
    // Ties the screen key to its name, its order group and the prefab path; the path is plain
    // text, so moving the prefab means changing it here as well.
    registry.Screen(ZazeZode::Game::ScreenKeys::MainOrder::Main, "Main",
                    ZazeZode::Game::GameOrderKeys::MainOrder, "prefabs/screens/MainScreen");
    // Registered through Type and not in the component chain above.
    registry.Type<Feats::FeatMilestoneViewUtils>();
}

}  // namespace Tarnwell::Game::UI::Main
