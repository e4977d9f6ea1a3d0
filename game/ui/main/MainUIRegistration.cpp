#include "game/ui/main/MainUIRegistration.h"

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
#include "game/ui/main/QuestsController.h"
#include "game/ui/main/ShowedQuestController.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/main/SkeletonOrSpriteController.h"
#include "game/ui/main/StatItem.h"
#include "game/ui/main/TimerController.h"
#include "game/ui/main/UIItemViewController.h"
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
        .Component<QuestsController>();
    registry.Type<Feats::FeatDescriptionUtils>().Type<Feats::FeatMilestoneViewUtils>();
}

}  // namespace Tarnwell::Game::UI::Main
