/*
 * Draws one feat row and keeps it up to date. Init ties the row to a feat by its id, sets the
 * picture, text, goal and reward, and subscribes to the reward button and the two services. Each
 * event then leads to UpdateView, which finds the saved feat again through Feat() and redraws
 * progress, colours and reward state. Inject must come before Init, since Init reads the services
 * it stores.
 */
#include "game/ui/feats/FeatItemController.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void FeatItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("viewController", viewController)("featText", featText);
    fields("featProgressText", featProgressText)("slider", slider);
    fields("rewardControllers", rewardControllers)("rewardButton", rewardButton);
    fields("activeReward", activeReward)("completeReward", completeReward);
    fields("receivedReward", receivedReward)("activeTextColor", activeTextColor);
    fields("completedTextColor", completedTextColor)("doneLocalize", doneLocalize);
    fields("lockState", lockState);
}

// Each service is optional; without the manager Feat() finds nothing and UpdateView leaves the row
// as it is.
void FeatItemController::Inject(Platform::IObjectResolver& resolver) {
    featsMilestoneManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    featsMilestoneCheckerService_ =
        resolver.ResolveOptional<Economy::FeatsMilestoneCheckerService>();
    featsConfig_ = resolver.ResolveOptional<ZazeZode::Game::FeatsMilestoneConfig>();
    mergeConfig_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
    chainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    descriptions_ = resolver.ResolveOptional<FeatDescriptionUtils>();
}

// Searches the manager's present list on each call instead of keeping a pointer, which could go
// stale when the list changes. Null means the feat is not in that list.
const Economy::FeatMilestoneSaveData* FeatItemController::Feat() const {
    if (!featsMilestoneManager_) return nullptr;
    for (const Economy::FeatMilestoneSaveData& feat : featsMilestoneManager_->Feats()) {
        if (feat.FeatId == featId_) return &feat;
    }
    return nullptr;
}

// May be called again for another feat: the old subscriptions are dropped first, so a press or
// event is not handled twice.
void FeatItemController::Init(const Economy::FeatMilestoneSaveData& feat, bool isFast) {
    disp_.Clear();
    featId_ = feat.FeatId;
    data_ = featsMilestoneManager_ ? featsMilestoneManager_->GetData(feat) : nullptr;
    const ZazeZode::Game::BaseFeatData* kind = data_ ? data_->MilestoneFeatData.get() : nullptr;
    // The picture is chosen from all three configs together, so if one is missing the view is left
    // untouched.
    if (Main::SkeletonOrImageController* view = viewController.Get();
        view && kind && featsConfig_ && mergeConfig_ && chainsConfig_) {
        Platform::Forget(
            view->Init(featsConfig_->GetFeatView(*kind, *mergeConfig_, *chainsConfig_)));
    }
    if (Platform::TextLabel* label = featText.Get()) {
        label->SetText(descriptions_ ? descriptions_->GetFeatDescription(kind) : std::string());
    }
    // The goal is 1 unless the kind is counted. A counted goal of 10 stays 10, and a percent goal
    // of 0.25 becomes 25, the same scale UpdateView gives to percent progress.
    targetCount_ = 1.0F;
    if (kind != nullptr && kind->IsCalculateble) {
        targetCount_ = kind->ProgressCollected * (kind->IsPercent ? 100.0F : 1.0F);
    }
    // Needs featId_, data_ and targetCount_, so it comes after all three are set.
    UpdateView(isFast);
    // Every reward controller receives the same reward of the feat.
    for (Platform::ComponentRef<RewardController>& ref : rewardControllers) {
        if (RewardController* reward = ref.Get(); reward && data_) {
            Platform::Forget(reward->InitByReward(data_->FeatReward, false));
        }
    }
    if (ZazeZode::UI::UIButton* button = rewardButton.Get()) {
        disp_.Add(button->OnClick().Subscribe([this] { OnRewardClicked(); }));
    }
    // Fires for rewards of other rows too, because taking one can unlock the next feat.
    if (featsMilestoneManager_) {
        disp_.Add(featsMilestoneManager_->OnTakeReward().Subscribe(
            [this] { UpdateView(featsMilestoneManager_->NumberTier() == 1); }));
    }
    if (featsMilestoneCheckerService_) {
        disp_.Add(featsMilestoneCheckerService_->OnFeatProgress().Subscribe(
            [this](const Economy::FeatMilestoneSaveData& changed) {
                // Outside the first tier only this feat's own progress matters. In the first tier
                // the feats open in order, so a change in another one also redraws this row.
                const bool mine = changed.FeatId == featId_;
                const bool firstTier =
                    featsMilestoneManager_ && featsMilestoneManager_->NumberTier() == 1;
                if (mine || firstTier) UpdateView(true);
            }));
    }
}

void FeatItemController::UpdateView(bool /*isFast*/) {
    const Economy::FeatMilestoneSaveData* feat = Feat();
    if (feat == nullptr || data_ == nullptr) return;
    const ZazeZode::Game::BaseFeatData* kind = data_->MilestoneFeatData.get();
    const bool percent = kind != nullptr && kind->IsPercent;
    const float progress = feat->Progress * (percent ? 100.0F : 1.0F);
    if (Platform::TextLabel* label = featProgressText.Get()) {
        if (feat->Completed) {
            label->SetText(
                ZazeZode::Modules::Localization::LocalizationUtils::Localize(doneLocalize));
        } else {
            // Capped at the goal and rounded down, so the goal is not shown before it is reached:
            // 7.9 of 10 reads 7/10, and 12 of 10 reads 10/10. A percent feat at 0.256 of 0.5 reads
            // 25/50%.
            const auto shown = static_cast<long long>(std::floor(std::min(progress, targetCount_)));
            label->SetText(std::to_string(shown) + "/" +
                           std::to_string(static_cast<long long>(std::lround(targetCount_))) +
                           (percent ? "%" : ""));
        }
    }
    // A completed feat fills the bar whatever its stored progress. Otherwise 7.5 of 10 gives 0.75,
    // and a goal of 0 gives an empty bar instead of a division by zero.
    if (Platform::Slider* bar = slider.Get()) {
        bar->SetValue(feat->Completed
                          ? 1.0F
                          : (targetCount_ > 0 ? std::min(progress / targetCount_, 1.0F) : 0.0F));
    }
    if (Platform::TextLabel* label = featText.Get()) {
        label->SetColor(feat->IsReceived ? completedTextColor : activeTextColor);
    }
    // Exactly one of the three reward nodes shows: in progress, completed with the reward waiting,
    // or reward received.
    if (Platform::Node* node = activeReward.Get()) {
        node->SetActive(!feat->IsReceived && !feat->Completed);
    }
    if (Platform::Node* node = completeReward.Get()) {
        node->SetActive(feat->Completed && !feat->IsReceived);
    }
    if (Platform::Node* node = receivedReward.Get()) node->SetActive(feat->IsReceived);
    if (Platform::Node* node = lockState.Get()) {
        node->SetActive(featsMilestoneManager_ && featsMilestoneManager_->IsLocked(*feat));
    }
}

// Both this method and UpdateView look the feat up afresh, so the redraw shows the state after the
// reward was taken.
void FeatItemController::OnRewardClicked() {
    if (const Economy::FeatMilestoneSaveData* feat = Feat(); feat && featsMilestoneManager_) {
        featsMilestoneManager_->TakeFeatReward(*feat);
    }
    UpdateView(true);
}

}  // namespace Tarnwell::Game::UI
