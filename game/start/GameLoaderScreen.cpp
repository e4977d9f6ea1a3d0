/*
 * Shows start-up progress by turning each loading step into a slider position and easing the bar
 * towards it. Inject picks the source of steps, Show resets the bar, subscribes to the source and
 * starts the dots, and Hide stops both animations before the base screen hides. At most one
 * progress tween and one dots sequence are held at a time, since each start first kills its
 * predecessor.
 */
#include "game/start/GameLoaderScreen.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTarget.h"

namespace Tarnwell {

void GameLoaderScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("slider", slider).Required("loadingText", loadingText);
    fields("titleText", titleText)("titleKey", titleKey);
}

void GameLoaderScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    // Both lookups are optional: without localization the heading stays as it is, and without a
    // controller no step source is set here.
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    appController_ = resolver.ResolveOptional<AppController>();
    if (appController_) {
        // Shares the controller's ownership, whatever that is, rather than copying the step.
        loadingSteps_ = std::shared_ptr<const StepSource>(appController_,
                                                          &appController_->CurrentLoadingStep());
    }
}

void GameLoaderScreen::SetLoadingStepSource(std::shared_ptr<const StepSource> source) {
    loadingSteps_ = std::move(source);
}

Platform::Task<> GameLoaderScreen::Show(bool fast) {
    stepsCount_ = LoadingStepCount - 2;
    // A tween left from an earlier show must end before the bar is set to 0, or it would go on
    // writing its own values.
    StopProgress();
    if (Platform::Slider* bar = slider.Get()) bar->SetValue(0.0F);
    LocalizeTitle();
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
    if (loadingSteps_) SubscribeWhileAlive(*loadingSteps_, &GameLoaderScreen::OnLoadingStep);
    StartTextAnimation();
}

Platform::Task<> GameLoaderScreen::Hide(bool fast) {
    StopTextAnimation();
    StopProgress();
    Platform::Task<> hide = BaseScreen::Hide(fast);
    co_await std::move(hide);
}

void GameLoaderScreen::Update(const Platform::FrameTime& /*time*/) {
    if (!titleLocalized_) LocalizeTitle();
}

void GameLoaderScreen::OnLoadingStep(LoadingStep step) {
    UpdateProgress(static_cast<int>(step));
}

void GameLoaderScreen::UpdateProgress(int step) {
    Platform::Slider* bar = slider.Get();
    if (bar == nullptr || stepsCount_ <= 0) return;
    // The casts avoid integer division: with a count of 8, step 2 gives 0.25, where whole numbers
    // would give 0.
    const float value = static_cast<float>(step) / static_cast<float>(stepsCount_);
    Platform::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        bar->SetValue(value);
        return;
    }
    // A newer step takes over from where the bar stands.
    StopProgress();
    progressTween_ = tweens->To<float>(
        Platform::TweenTarget::Of(*bar), [bar] { return bar->Value(); },
        [bar](float next) { bar->SetValue(next); }, value, ProgressDuration);
}

void GameLoaderScreen::StartTextAnimation() {
    StopTextAnimation();
    Platform::TextLabel* label = loadingText.Get();
    Platform::TweenManager* tweens = Tweens();
    if (label == nullptr || tweens == nullptr) return;
    std::shared_ptr<Platform::Sequence> sequence = tweens->CreateSequence();
    // Four frames show zero, one, two and three dots, each held for DotsInterval, before the loop
    // begins again.
    for (int dots = 0; dots < DotsFrames; ++dots) {
        // The callback holds its own copy of the reference and looks the label up each time it
        // runs.
        Platform::ComponentRef<Platform::TextLabel> text = loadingText;
        sequence->AppendCallback([text, dots] {
            if (Platform::TextLabel* target = text.Get()) {
                target->SetText(std::string(static_cast<std::size_t>(dots), '.'));
            }
        });
        sequence->AppendInterval(DotsInterval);
    }
    sequence->SetLoops(-1);
    sequence->SetTarget(Platform::TweenTarget::Of(*label));
    animationSequence_ = std::move(sequence);
}

void GameLoaderScreen::StopTextAnimation() {
    if (!animationSequence_) return;
    // Moving the pointer out empties the member before Kill runs, so a nested stop would find
    // nothing left to do.
    std::shared_ptr<Platform::Sequence> sequence = std::move(animationSequence_);
    sequence->Kill(false);
}

void GameLoaderScreen::StopProgress() {
    if (!progressTween_) return;
    std::shared_ptr<Platform::Tween> tween = std::move(progressTween_);
    tween->Kill(false);
}

void GameLoaderScreen::LocalizeTitle() {
    Platform::TextLabel* label = titleText.Get();
    if (label == nullptr || titleKey.empty() || !localization_) return;
    // Until the tables can translate it, the heading keeps the text of its template.
    if (!localization_->HasTranslation(titleKey)) return;
    // The flag is set only once text has been written; an empty result leaves Update trying again.
    if (std::optional<std::string> text = localization_->Get(titleKey)) {
        label->SetText(std::move(*text));
        titleLocalized_ = true;
    }
}

}  // namespace Tarnwell
