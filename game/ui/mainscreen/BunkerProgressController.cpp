/*
 * Shows the bunker's level, score and next reward, and redraws them when the score or the language
 * changes. Init draws once without animation and then subscribes; the handlers go through
 * UpdateView, which starts UpdateViewAsync without waiting for it. Score changes slide the bar,
 * while the first draw and a language change set it directly. The subscriptions capture this
 * component and are dropped in OnDestroy.
 */
#include "game/ui/mainscreen/BunkerProgressController.h"

#include "common/format/AmountUtils.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/items/BarRatio.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/TweenManager.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

namespace {
using ZazeZode::Common::AmountUtils;
using ZazeZode::Modules::Localization::LocalizationUtils;
}  // namespace

void BunkerProgressController::VisitFields(Platform::FieldVisitor& fields) {
    fields("progressSlider", progressSlider)("slideDuration", slideDuration);
    fields("progressText", progressText)("rewardController", rewardController);
    fields("levelInfoButton", levelInfoButton)("levelText", levelText);
    fields("lvlLocalize", lvlLocalize)("maxLocalize", maxLocalize);
}

void BunkerProgressController::Inject(Platform::IObjectResolver& resolver) {
    bunkerManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

Platform::Task<> BunkerProgressController::Init() {
    // Drops the handlers of an earlier Init, so a repeated call doesn't react twice to one score
    // change or click.
    subscriptions_.Clear();
    UpdateView(true);
    if (bunkerManager_) {
        subscriptions_.Add(
            bunkerManager_->OnScoreChanged().Subscribe([this] { UpdateView(false); }));
    }
    if (ZazeZode::UI::UIButton* button = levelInfoButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { ShowLevelInfoScreen(); }));
    }
    // A language chosen in the settings rewrites the level text at once.
    subscriptions_.Add(
        LocalizationUtils::OnLocalizationEvent().Subscribe([this] { UpdateView(true); }));
    co_return;
}

void BunkerProgressController::UpdateView(bool isFast) {
    Platform::Forget(UpdateViewAsync(isFast));
}

Platform::Task<> BunkerProgressController::UpdateViewAsync(bool isFast) {
    if (!bunkerManager_) co_return;
    // Keeps the component alive while the reward's view is awaited at the end.
    auto keep = shared_from_this();
    const int level = bunkerManager_->Level();
    const ZazeZode::Game::LevelProgressData* data = bunkerManager_->GetLevelData(level);
    // A level without data counts as threshold 0, so on the last level any score from 0 up shows
    // the maximum text.
    const float threshold = data ? data->ScoreToNextLevel : 0.0f;
    const int score = bunkerManager_->Score();
    if (Platform::TextLabel* label = levelText.Get()) {
        label->SetText(LocalizationUtils::Localize(lvlLocalize, level));
    }
    Platform::Slider* bar = progressSlider.Get();
    // The last level still has a threshold to fill. With a threshold of 100, a score of 99 shows
    // as normal progress and 100 switches to the full bar and the maximum text. This branch
    // returns early and leaves the reward view untouched.
    if (bunkerManager_->IsLastLevel(level) && threshold <= static_cast<float>(score)) {
        if (bar != nullptr) bar->SetValue(bar->MaxValue());
        if (Platform::TextLabel* label = progressText.Get()) {
            label->SetText(LocalizationUtils::Localize(maxLocalize));
        }
        co_return;
    }
    if (bar != nullptr) {
        const float value = BarRatio(score, threshold);
        // Both a fast update and a missing tween manager set the value at once, so the bar is
        // right even without animation.
        if (isFast || !tweens_) {
            bar->SetValue(value);
        } else {
            tweens_->To<float>(
                Platform::TweenTarget::Of(*bar), [bar] { return bar->Value(); },
                [bar](float next) { bar->SetValue(next); }, value, slideDuration);
        }
    }
    if (Platform::TextLabel* label = progressText.Get()) {
        label->SetText(AmountUtils::ToPrettyString(score) + "/" +
                       AmountUtils::ToPrettyString(threshold));
    }
    RewardController* reward = rewardController.Get();
    // Just the first reward of the level is shown. With no level data or an empty list the reward
    // view keeps what it had; the empty check also has to come before front().
    if (reward == nullptr || data == nullptr || data->Rewards.empty()) co_return;
    Platform::Task<> shown = reward->InitByReward(data->Rewards.front(), false);
    co_await std::move(shown);
}

// Opens the level information without waiting for the screen; without a screen system the click
// does nothing.
void BunkerProgressController::ShowLevelInfoScreen() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::LevelInfo, true));
}

}  // namespace Tarnwell::Game::UI::Main
