#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/ui/items/ItemLevelController.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/mainscreen/RewardMilestoneItem.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI::Main {

// The strip of the bunker's wishes, one at a time: the wished item with its grade, the count
// fed against the target and the rewards; paging and a button to the milestones screen.
// Hidden while the feature is closed; follows the milestones for the life of its view.
class MilestoneController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", MilestoneController, "Tarnwell.Game")

public:
    Platform::NodeRef content;
    Platform::ComponentRef<Platform::TextLabel> progressText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> nextButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> prevButton;
    Platform::ComponentRef<UIItemViewController> itemViewController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> openInfoScreenButton;
    Platform::ComponentRef<ItemLevelController> levelController;
    Platform::ComponentRef<RewardMilestoneItem> rewardItem;
    Platform::ComponentRef<Platform::RectTransform> rewardsContainer;

    MilestoneController();
    ~MilestoneController() override;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Once, when the main screen's view is made.
    void Init();
    void UpdateViewMilestone();
    void UpdateViewProgress();
    void ChangeMilestones();
    void ChangeRewards(
        const std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>& rewards);
    void ShowNextMilestone();
    void ShowPrevMilestone();
    void OpenInfoScreen();

    int CurrentIndex() const { return currentIndex_; }
    const std::vector<RewardMilestoneItem*>& Rewards() const;

protected:
    void OnDestroy() override;

private:
    int Count() const;

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Economy::MilestoneManager> milestoneManager_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    int currentIndex_ = 0;
    std::unique_ptr<ZazeZode::UI::ViewPool<RewardMilestoneItem>> rewardsPool_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
