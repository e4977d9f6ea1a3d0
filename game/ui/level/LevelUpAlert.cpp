/*
 * Pages through the levels gained, one page per level. Show works out the first page from the
 * parameters and starts filling it; OnClick either moves to the next page or closes the screen.
 * Both go through UpdateLevelUpView, which sets the level texts at once and the rewards after the
 * creature has loaded.
 */
#include "game/ui/level/LevelUpAlert.h"

#include <utility>

#include "game/data/rewards/OpenConditionReward.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

// Rewards sit on the row of the level being left, so the rise from 3 to 4 is found in row 3. The
// first row with that level decides, even if its reward list is empty.
RewardController::Reward LevelUpAlert::GetReward(const ZazeZode::Game::ProgressionConfig& config,
                                                 int level) {
    for (const ZazeZode::Game::LevelProgressData& row : config.ProgressLevels) {
        if (row.KrakenLevel != level) continue;
        return row.Rewards.empty() ? nullptr : row.Rewards.front();
    }
    return nullptr;
}

void LevelUpAlert::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("bunkerSkeleton", bunkerSkeleton)("oldLevelText", oldLevelText);
    fields("currentLevelText", currentLevelText)("additionalText", additionalText);
    fields.Required("continueButton", continueButton);
    fields("currentRewardController", currentRewardController);
    fields("nextRewardController", nextRewardController);
    fields("audioKey", audioKey)("levelLocalizeKey", levelLocalizeKey);
}

void LevelUpAlert::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
    progressionManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

void LevelUpAlert::OnDestroy() {
    creature_.Release();
    BaseScreenOf::OnDestroy();
}

Platform::Task<> LevelUpAlert::Show(bool fast) {
    // The parameter is the level before the rise: Level 3 opens the page of level 4. Without
    // parameters the first page is level 1.
    newLevel_ = (Params() ? Params()->Level : 0) + 1;
    // Not awaited, so the screen can appear while the creature is still loading.
    Platform::Forget(UpdateLevelUpView());
    if (ZazeZode::UI::UIButton* button = continueButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &LevelUpAlert::OnClick);
    }
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    // Played only after the base Show has completed.
    if (audioSystem_ && audioKey.HasValue()) audioSystem_->Play(audioKey, 1.0F, 1.0F);
}

void LevelUpAlert::OnClick() {
    // The manager's level is read at each click, so a rise from 3 to 5 gives pages 4 and 5 and the
    // next click closes. Without a manager the first click closes.
    if (!progressionManager_ || newLevel_ >= progressionManager_->Level()) {
        Platform::Forget(CloseCurrentScreen(true));
        return;
    }
    ++newLevel_;
    Platform::Forget(UpdateLevelUpView());
}

Platform::Task<> LevelUpAlert::UpdateLevelUpView() {
    // The task runs without an owner, so it holds the screen itself until it ends.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // Copied because a click during the wait can raise newLevel_; the texts and rewards of this
    // run must speak of the same page.
    const int level = newLevel_;
    const int shown = level - 1;
    if (Platform::TextLabel* label = oldLevelText.Get()) {
        label->SetText(LocalizationUtils::Localize(levelLocalizeKey, shown));
    }
    if (Platform::TextLabel* label = currentLevelText.Get()) {
        label->SetText(LocalizationUtils::Localize(levelLocalizeKey, level));
    }
    Platform::Task<> creature =
        creature_.Load(assets_.get(), progressionConfig_.get(), level, bunkerSkeleton);
    co_await std::move(creature);
    // The screen may have been destroyed during the wait, and the rewards cannot be found without
    // the config.
    if (IsDestroyed() || !progressionConfig_) co_return;
    RewardController::Reward reward = GetReward(*progressionConfig_, shown);
    // The additional text shows only for a reward of type OpenConditionReward; a null reward casts
    // to null and hides it.
    const bool opensFeature =
        std::dynamic_pointer_cast<ZazeZode::Game::OpenConditionReward>(reward) != nullptr;
    if (Platform::TextLabel* label = additionalText.Get()) {
        label->GetNode().SetActive(opensFeature);
    }
    if (RewardController* current = currentRewardController.Get()) {
        // Level 1 of the design data grants nothing: no reward view rather than an empty one.
        current->GetNode().SetActive(reward != nullptr);
        if (reward) Platform::Forget(current->InitByReward(reward, false));
    }
    const bool last = progressionManager_ && progressionManager_->IsLastLevel(level);
    RewardController* next = nextRewardController.Get();
    if (next == nullptr) co_return;
    // The reward for leaving the page's own level: page 4 shows row 3 as received and row 4 as
    // next. On the last level there is no further rise, so whatever its row holds is not shown.
    RewardController::Reward nextReward = last ? nullptr : GetReward(*progressionConfig_, level);
    next->GetNode().SetActive(!last && nextReward != nullptr);
    if (nextReward) Platform::Forget(next->InitByReward(nextReward, false));
}

}  // namespace Tarnwell::Game::UI
