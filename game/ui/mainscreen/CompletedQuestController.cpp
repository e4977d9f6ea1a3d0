/*
 * Shows a finished tier's reward card and runs the pulse that draws attention to it. Show fills in
 * the tier reward, turns the content on, starts the pulse and listens for the button; Hide turns
 * the content off and ends the pulse. ShowPulsation and DisablePulastion also work alone, without
 * touching the card's visibility. tween_ is their shared state: while it is set, no second pulse
 * starts.
 */
#include "game/ui/mainscreen/CompletedQuestController.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::UI::Main {

void CompletedQuestController::VisitFields(Platform::FieldVisitor& fields) {
    fields("content", content)("pulsationContent", pulsationContent);
    fields("rewardController", rewardController)("takeRewardButton", takeRewardButton);
    fields("pulsScale", pulsScale)("pulsDuration", pulsDuration)("pulsInterval", pulsInterval);
}

void CompletedQuestController::Inject(Platform::IObjectResolver& resolver) {
    questsManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void CompletedQuestController::Show() {
    if (RewardController* reward = rewardController.Get(); reward && questsManager_) {
        Platform::Forget(reward->InitByReward(questsManager_->TierReward(), false));
    }
    if (Platform::Node* node = content.Get()) node->SetActive(true);
    ShowPulsation();
    if (ZazeZode::UI::UIButton* button = takeRewardButton.Get()) {
        disp_.Add(button->OnClick().Subscribe([this] { TakeReward(); }));
    }
}

void CompletedQuestController::Hide() {
    if (Platform::Node* node = content.Get()) node->SetActive(false);
    DisablePulastion();
}

void CompletedQuestController::ShowPulsation() {
    // A pulse already running is left as it is, so repeated calls don't stack sequences on one
    // target.
    if (!questsManager_ || questsManager_->NumberTier() == 1 || tween_ || !tweens_) return;
    Platform::RectTransform* target = pulsationContent.Get();
    if (target == nullptr) return;
    tween_ = tweens_->CreateSequence();
    // Two beats up and back, then a pause. With the default values a round lasts 4 x 0.25 + 5 = 6
    // seconds.
    tween_->Append(tweens_->ScaleTo(*target, pulsScale, pulsDuration))
        .Append(tweens_->ScaleTo(*target, 1.0f, pulsDuration))
        .Append(tweens_->ScaleTo(*target, pulsScale, pulsDuration))
        .Append(tweens_->ScaleTo(*target, 1.0f, pulsDuration))
        .AppendInterval(pulsInterval);
    tween_->SetLoops(-1);
}

void CompletedQuestController::DisablePulastion() {
    if (tween_) tween_->Kill();
    // Clearing the pointer lets ShowPulsation start again and makes IsPulsing false.
    tween_.reset();
    if (Platform::RectTransform* target = pulsationContent.Get()) {
        // A pulse killed in mid-beat would leave the target enlarged, so the scale goes back to 1.
        target->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void CompletedQuestController::TakeReward() {
    // The click handler is dropped before the screen opens, so further presses do nothing until
    // Show subscribes again.
    disp_.Clear();
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::Feats, true));
}

void CompletedQuestController::OnDestroy() {
    disp_.Clear();
    if (tween_) tween_->Kill();
}

}  // namespace Tarnwell::Game::UI::Main
