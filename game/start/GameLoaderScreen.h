#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/start/AppController.h"
#include "game/start/LoadingStep.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell {

// The start-up screen: a bar that follows the app controller's LoadingStep and a line of
// dots that cycles while it is shown. Without a controller it still shows, its bar at 0.
class GameLoaderScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell", GameLoaderScreen, "Tarnwell")

public:
    using StepSource = Platform::IReadOnlyReactiveProperty<LoadingStep>;

    static constexpr double ProgressDuration = 0.5;
    static constexpr double DotsInterval = 1.0;
    static constexpr int DotsFrames = 4;

    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<Platform::TextLabel> loadingText;
    // The heading, written from its term once the tables can translate it.
    Platform::ComponentRef<Platform::TextLabel> titleText;
    std::string titleKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // What the bar follows in place of the injected controller's steps; read at each show.
    void SetLoadingStepSource(std::shared_ptr<const StepSource> source);

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;
    // Until the heading is translated, tries its term every frame: the tables load during
    // start-up, and the heading reads in the player's language from then on.
    void Update(const Platform::FrameTime& time) override;

    void UpdateProgress(int step);
    void StartTextAnimation();
    void StopTextAnimation();

    int StepsCount() const { return stepsCount_; }
    const std::shared_ptr<Platform::Sequence>& AnimationSequence() const {
        return animationSequence_;
    }

private:
    void OnLoadingStep(LoadingStep step);
    void StopProgress();
    void LocalizeTitle();

    std::shared_ptr<AppController> appController_;
    std::shared_ptr<const StepSource> loadingSteps_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    int stepsCount_ = LoadingStepCount - 2;
    std::shared_ptr<Platform::Sequence> animationSequence_;
    std::shared_ptr<Platform::Tween> progressTween_;
    bool titleLocalized_ = false;
};

}  // namespace Tarnwell
