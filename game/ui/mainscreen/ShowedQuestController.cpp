/*
 * Switches the front quest between its in-progress and completed looks. Init drops the old button
 * subscription and hands over to the base class; UpdateView then reads the quest's Completed flag
 * and shows one of two state nodes. The take button is subscribed only while the quest is
 * completed, and its click opens the Feats screen without granting anything here.
 */
#include "game/ui/mainscreen/ShowedQuestController.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

void ShowedQuestController::VisitFields(Platform::FieldVisitor& fields) {
    BaseFeatItemController::VisitFields(fields);
    fields("completedRewardController", completedRewardController);
    fields("completedState", completedState)("processedState", processedState);
    fields("takeRewardButton", takeRewardButton);
}

void ShowedQuestController::Inject(Platform::IObjectResolver& resolver) {
    BaseFeatItemController::Inject(resolver);
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

void ShowedQuestController::Init(const Economy::FeatMilestoneSaveData& feat, bool isFast) {
    // The in-progress branch of UpdateView doesn't touch disp_, so a subscription left from a
    // completed quest has to end here.
    disp_.Clear();
    BaseFeatItemController::Init(feat, isFast);
}

void ShowedQuestController::UpdateView(bool isFast) {
    BaseFeatItemController::UpdateView(isFast);
    const bool completed = Feat().Completed;
    CompletedQuestController* pulse = completedState.Get();
    if (!completed) {
        if (pulse != nullptr) pulse->DisablePulastion();
    } else {
        // The reward needs the quest's data row; without one the completed state still appears,
        // pulses and takes clicks.
        if (RewardController* reward = completedRewardController.Get(); reward && data_) {
            Platform::Forget(reward->InitByReward(data_->FeatReward, false));
        }
        if (pulse != nullptr) pulse->ShowPulsation();
        // One subscription however often the shown quest updates.
        disp_.Clear();
        if (ZazeZode::UI::UIButton* button = takeRewardButton.Get()) {
            disp_.Add(button->OnClick().Subscribe([this] { TakeReward(); }));
        }
    }
    if (pulse != nullptr) pulse->GetNode().SetActive(completed);
    if (Platform::Node* node = processedState.Get()) node->SetActive(!completed);
}

void ShowedQuestController::TakeReward() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::Feats, true));
}

void ShowedQuestController::OnDestroy() {
    // The click handler captures this, so it is dropped before the base class tears down.
    disp_.Clear();
    BaseFeatItemController::OnDestroy();
}

}  // namespace Tarnwell::Game::UI::Main
