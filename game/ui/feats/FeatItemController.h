/*
 * Declares the row that shows one feat and hands out its reward. Its owner injects the services,
 * calls Init with a saved feat, and the row then redraws itself from events until it is disabled
 * or destroyed. It stores the feat's id and looks the saved state up when needed, while the static
 * data is kept as a pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/FeatMilestoneData.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/economy/feats/FeatMilestoneSaveData.h"
#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/feats/FeatDescriptionUtils.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One feat of the quests screen: its picture, text, progress and reward, and the button that
// takes the reward once the goal is met. In the first tier the feats open one at a time, in
// order, as their rewards are taken.
class FeatItemController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", FeatItemController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::SkeletonOrImageController> viewController;
    Platform::ComponentRef<Platform::TextLabel> featText;
    Platform::ComponentRef<Platform::TextLabel> featProgressText;
    Platform::ComponentRef<Platform::Slider> slider;
    std::vector<Platform::ComponentRef<RewardController>> rewardControllers;
    Platform::ComponentRef<ZazeZode::UI::UIButton> rewardButton;
    // These three nodes are alternatives; UpdateView shows one of them at a time.
    Platform::NodeRef activeReward;
    Platform::NodeRef completeReward;
    Platform::NodeRef receivedReward;
    Platform::ColorF activeTextColor = Platform::ColorF::White();
    // Used once the reward has been received, not already when the goal is met.
    Platform::ColorF completedTextColor{0.6F, 0.6F, 0.6F, 1.0F};
    std::string doneLocalize;
    Platform::NodeRef lockState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Must run before UpdateView has any effect, as that returns early while data_ is null.
    void Init(const Economy::FeatMilestoneSaveData& feat, bool isFast);
    void UpdateView(bool isFast);
    void OnRewardClicked();

    const std::string& Id() const { return featId_; }
    // Null when the row has no button assigned, so callers need to test it.
    ZazeZode::UI::UIButton* RewardButton() const { return rewardButton.Get(); }

protected:
    // The callbacks capture this row, so they must not outlive it. A row that was disabled reacts
    // to nothing until Init subscribes it again.
    void OnDisable() override { disp_.Clear(); }
    void OnDestroy() override { disp_.Clear(); }

private:
    const Economy::FeatMilestoneSaveData* Feat() const;

    std::shared_ptr<Economy::FeatsMilestoneManager> featsMilestoneManager_;
    std::shared_ptr<Economy::FeatsMilestoneCheckerService> featsMilestoneCheckerService_;
    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> featsConfig_;
    std::shared_ptr<const ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chainsConfig_;
    std::shared_ptr<FeatDescriptionUtils> descriptions_;
    std::string featId_;
    // Not owned: it points to data obtained from the manager, and it is null before Init or when
    // the manager is absent.
    const ZazeZode::Game::FeatMilestoneData* data_ = nullptr;
    // Already scaled to percent for counted percent feats, so it must be compared with scaled
    // progress. It stays at 1 for feats that are not counted.
    float targetCount_ = 1.0F;
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::Game::UI
