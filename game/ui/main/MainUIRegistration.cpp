#include "game/ui/main/MainUIRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/main/BunkerProgressController.h"
#include "game/ui/main/ChangeEnergyMaxPoolAlert.h"
#include "game/ui/main/CompletedQuestController.h"
#include "game/ui/main/EnergyController.h"
#include "game/ui/main/EnergyPanel.h"
#include "game/ui/main/EnergySlider.h"
#include "game/ui/main/FeatDescriptionUtils.h"
#include "game/ui/main/FeatMilestoneViewUtils.h"
#include "game/ui/main/FeedLabelController.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/main/ItemLevelController.h"
#include "game/ui/main/MainInfoController.h"
#include "game/ui/main/MainScreen.h"
#include "game/ui/main/MilestoneController.h"
#include "game/ui/main/ProgressesController.h"
#include "game/ui/main/QuestsController.h"
#include "game/ui/main/RewardMilestoneItem.h"
#include "game/ui/main/ShowedProgressController.h"
#include "game/ui/main/ShowedQuestController.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/main/SkeletonOrSpriteController.h"
#include "game/ui/main/StatItem.h"
#include "game/ui/main/TimerController.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/main/bottombar/BattleEquipmentsCounterFeature.h"
#include "game/ui/main/bottombar/BottomBarButtonController.h"
#include "game/ui/main/bottombar/BottomBarController.h"
#include "game/ui/main/bottombar/FeatureLockContainer.h"
#include "game/ui/main/bottombar/ForeverLockContainer.h"
#include "game/ui/main/bottombar/PeaceEquipmentsCounterFeature.h"
#include "game/ui/main/bottombar/StationsCounterFeature.h"
#include "game/ui/main/bottombar/StoreCounterFeature.h"
#include "game/ui/main/bottombar/TutorialLockContainer.h"
#include "game/ui/main/neighbours/RewardController.h"

namespace Tarnwell::Game::UI::Main {

void MainUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<UIItemViewController>()
        .Component<SkeletonOrImageController>()
        .Component<SkeletonOrSpriteController>()
        .Component<StatItem>()
        .Component<ItemLevelController>()
        .Component<FeedLabelController>()
        .Component<TimerController>()
        .Component<ItemInfoPanel>()
        .Component<EnergySlider>()
        .Component<EnergyController>()
        .Component<EnergyPanel>()
        .Component<ChangeEnergyMaxPoolAlert>()
        .Component<RewardController>()
        .Component<BunkerProgressController>()
        .Component<CompletedQuestController>()
        .Component<ShowedQuestController>()
        .Component<QuestsController>()
        .Component<ShowedProgressController>()
        .Component<ProgressesController>()
        .Component<RewardMilestoneItem>()
        .Component<MilestoneController>();
    registry.Component<MainInfoController>().Component<MainScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::MainOrder::Main, "Main",
                    ZazeZode::Game::GameOrderKeys::MainOrder, "prefabs/screens/MainScreen");
    // The bottom bar (bottombar/).
    using namespace Tarnwell::UI::BottomBar;
    registry.Component<FeatureLockContainer>()
        .Component<TutorialLockContainer>()
        .Component<ForeverLockContainer>()
        .Component<BattleEquipmentsCounterFeature>()
        .Component<PeaceEquipmentsCounterFeature>()
        .Component<StationsCounterFeature>()
        .Component<StoreCounterFeature>()
        .Component<BottomBarButtonController>()
        .Component<BottomBarController>();
    registry.Type<Feats::FeatDescriptionUtils>().Type<Feats::FeatMilestoneViewUtils>();
}

}  // namespace Tarnwell::Game::UI::Main
