/*
 * Fills an alert about a finished tier from the milestone manager and the tier config, then shows
 * it. Inject looks up the services as optional, so each use checks for null. Show sets the texts
 * and both rewards before the base show, and adds the button handler and plays the sound after it.
 */
#include "game/ui/feats/MilestoneTierCompleteScreen.h"

#include <utility>

#include "game/data/rewards/OpenConditionReward.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void MilestoneTierCompleteScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields("unitRawImage", unitRawImage).Required("continueButton", continueButton);
    fields("currentRewardController", currentRewardController);
    fields("nextRewardController", nextRewardController)("titleText", titleText);
    fields("additionalText", additionalText)("audioKey", audioKey);
    fields("levelLocalizeKey", levelLocalizeKey);
}

void MilestoneTierCompleteScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    featsMilestoneManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    featsMilestoneConfig_ = resolver.ResolveOptional<ZazeZode::Game::FeatsMilestoneConfig>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
    renderTextureSetup_ = Battle::RenderTextureSetup::FindLoaded(resolver);
}

void MilestoneTierCompleteScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreen::OnAfterInstantiate(std::move(element));
    // The setup is held weakly and the image may be unset, so both are passed on as they are,
    // without a check here.
    Battle::RenderTextureSetup::ShowIn(renderTextureSetup_, unitRawImage.Get());
}

void MilestoneTierCompleteScreen::OnContinue() {
    Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<> MilestoneTierCompleteScreen::Show(bool fast) {
    // The manager has moved on already: the tier just completed is the one before.
    const int completed = featsMilestoneManager_ ? featsMilestoneManager_->NumberTier() - 1 : 0;
    if (Platform::TextLabel* label = titleText.Get()) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            levelLocalizeKey, completed));
    }
    // With the manager now at tier 4, completed is 3 and the reward comes from tier 3. A missing
    // config or an unknown tier leaves the reward null.
    const auto* tier =
        featsMilestoneConfig_ ? featsMilestoneConfig_->GetCachedTier(completed) : nullptr;
    RewardController::Reward reward = tier ? tier->TierReward : nullptr;
    if (RewardController* current = currentRewardController.Get()) {
        // Visibility is set either way, so a view without a reward is hidden instead of keeping
        // its template's content.
        current->GetNode().SetActive(reward != nullptr);
        if (reward) Platform::Forget(current->InitByReward(reward, false));
    }
    if (Platform::TextLabel* label = additionalText.Get()) {
        // The cast of a null reward gives null too, so this text shows only for a reward that is
        // an OpenConditionReward.
        label->GetNode().SetActive(
            std::dynamic_pointer_cast<ZazeZode::Game::OpenConditionReward>(reward) != nullptr);
    }
    // The manager's current tier is the one that follows the completed tier, so its reward is the
    // next one.
    RewardController::Reward next =
        featsMilestoneManager_ ? featsMilestoneManager_->TierReward() : nullptr;
    if (RewardController* view = nextRewardController.Get()) {
        view->GetNode().SetActive(next != nullptr);
        if (next) Platform::Forget(view->InitByReward(next, false));
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
    // Subscribed after the awaited show, so clicks made while the screen is still appearing do not
    // reach OnContinue.
    if (ZazeZode::UI::UIButton* button = continueButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &MilestoneTierCompleteScreen::OnContinue);
    }
    if (audioSystem_ && audioKey.HasValue()) audioSystem_->Play(audioKey, 1.0F, 1.0F);
}

}  // namespace Tarnwell::Game::UI
