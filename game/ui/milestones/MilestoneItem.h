/*
 * Declares the slot view that MilestonesScreen fills by calling Init on it each time the screen
 * shows. Services and config come in through Inject, the scene parts through VisitFields, and the
 * milestone itself only with Init, so the three arrive separately. What Init subscribes to can go
 * into a collection the caller passes in, so a slot filled again for a new show is tied to that
 * show and not to its own lifetime.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/MilestoneSaveData.h"
#include "game/ui/items/ItemLevelController.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/milestones/RewardMilestoneItem.h"
#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI {

// One milestone slot: the item asked for with its grade, the progress, the rewards and the
// chain info button; a slot the level does not offer yet names the level that opens it, and
// one that no level opens is hidden.
class MilestoneItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", MilestoneItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::Slider> progressSlider;
    Platform::ComponentRef<Platform::TextLabel> progressText;
    Platform::ComponentRef<Main::ItemLevelController> levelController;
    Platform::NodeRef rewardsContainer;
    Platform::ComponentRef<RewardMilestoneItem> rewardItem;
    Platform::ComponentRef<Platform::TextLabel> unlockText;
    Platform::NodeRef activeState;
    Platform::NodeRef inactiveState;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;
    std::string CatLevelKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // disp: the screen's subscriptions, ended as it starts to hide.
    void Init(const Economy::MilestoneSaveData* save, int number,
              Platform::CompositeDisposable& disp);
    void ShowInfo(const ZazeZode::Game::MergeItemKey& key);
    // The list is returned by reference and holds plain pointers: the caller owns none of the
    // views and should not keep them past the next change of the slot.
    const std::vector<RewardMilestoneItem*>& Rewards() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReleaseRewards();

    std::shared_ptr<const ZazeZode::Game::MilestoneConfig> milestoneConfig_;
    std::shared_ptr<Economy::MilestoneManager> milestoneManager_;
    std::shared_ptr<Board::MergeManager> mergeManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::ItemsInfoRouter> itemsInfoRouter_;
    // Not owned, unlike the shared services above; the resolver has to outlive each use the slot
    // makes of it.
    Platform::IObjectResolver* resolver_ = nullptr;
    // Owned by this slot alone, so two slots never share reward views.
    std::unique_ptr<ZazeZode::UI::ViewPool<RewardMilestoneItem>> rewardsPool_;
    std::vector<std::shared_ptr<IEconomyEntityViewAdapter>> adapters_;
};

}  // namespace Tarnwell::Game::UI
