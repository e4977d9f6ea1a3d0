// The loader screen from its real prefab: the bar follows the loading steps over half-second
// tweens, the dots cycle once a second, and a hide stops both.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ManagerInitializer.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/start/AppController.h"
#include "game/start/GameComposition.h"
#include "game/start/GameLoaderScreen.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"
#include "tests/support/Support.h"

namespace GameStartTests {
namespace {

using Tarnwell::GameLoaderScreen;
using Tarnwell::LoadingStep;

// The prefab is read from the source tree's content folder, so an edit to that JSON which drops a
// component or reference used below makes these tests fail.
const std::filesystem::path kLoaderPrefab =
    TestSupport::SourcePath("content") / "prefabs" / "screens" / "GameLoader.json";

// Translates the terms it holds; the rest have no translation yet.
class FakeLocalization final : public ZazeZode::Core::ILocalizationManager {
public:
    Platform::Observable<std::string> OnChangeLanguage() const override {
        return changed_.AsObservable();
    }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"ru"}; }
    std::string CurrentLanguageCode() const override { return "ru"; }
    std::string GetApplicationName(const std::string&) const override { return "Bunker"; }
    bool HasTranslation(const std::string& key) const override { return terms.count(key) > 0; }
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>&) const override {
        auto found = terms.find(key);
        // A missing term gives nullopt, not an empty string, so a caller can tell "no translation
        // yet" from a translated blank.
        if (found == terms.end()) return std::nullopt;
        return found->second;
    }
    void SetLanguage(const std::string&) override {}

    // Public so that a test can add a term while the screen is up. Adding one raises no event,
    // because changed_ never emits here; a screen finds the new term only by asking again.
    std::map<std::string, std::string> terms;

private:
    Platform::Subject<std::string> changed_;
};

// Each test gets its own registry, scene manager, tween manager and step property. Create builds
// the container and the view, Shown also attaches steps_ and waits for the show, and time moves
// only when a test asks for frames.
class GameLoaderScreenTest : public TestSupport::LoopTest {
protected:
    // A power of two is exact in binary, so the waits are whole numbers of frames without rounding
    // drift: 0.125 s is 4 frames, 0.25 s is 8 and 0.5 s is 16.
    static constexpr double kFrame = 1.0 / 32.0;

    GameLoaderScreenTest() {
        // The registry needs both the canvas components and the program's own before Create loads
        // the prefab with it.
        Platform::RegisterCanvasComponents(registry_);
        ZazeZode::Core::Registry program;
        Tarnwell::GameComposition::Register(program);
        program.RegisterComponents(registry_);
        scene_ = &scenes_.CreateScene("Loader");
    }

    ~GameLoaderScreenTest() override {
        // The view goes before the container it was injected from, so that anything it does while
        // being destroyed can still reach its dependencies.
        if (view_ != nullptr) Platform::Destroy(*view_);
        if (container_) container_->Dispose();
    }

    // Instantiates the prefab injected from a container with the tweens and what extra adds.
    GameLoaderScreen& Create(const std::function<void(Platform::ContainerBuilder&)>& extra = {}) {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(tweens_);
        // This has to run before Build, so that what a test adds, such as a controller or a
        // localization, is in the container when the prefab is injected.
        if (extra) extra(builder);
        container_ = builder.Build();
        const std::shared_ptr<Platform::Prefab> prefab =
            Platform::Prefab::LoadFile(kLoaderPrefab, registry_);
        EXPECT_NE(prefab, nullptr) << "cannot read " << kLoaderPrefab;
        Platform::InstantiateParams params;
        params.scene = scene_;
        params.resolver = container_.get();
        view_ = &scenes_.Instantiate(prefab->Root(), params);
        screen_ = view_->GetComponent<GameLoaderScreen>();
        EXPECT_NE(screen_, nullptr) << "the prefab's root has no GameLoaderScreen";
        // The hook is called by hand and one frame follows, so every test receives a screen that
        // has already been through both.
        screen_->OnAfterInstantiate(nullptr);
        Frame();
        return *screen_;
    }

    // Created and shown, following `steps_`.
    GameLoaderScreen& Shown() {
        GameLoaderScreen& screen = Create();
        // The source is attached before Show, so the bar has a target from the first shown frame.
        // With steps_ still at CoreInjections that target is 0.2.
        screen.SetLoadingStepSource(steps_);
        Await(screen.Show(true));
        return screen;
    }

    void Frame(double seconds = kFrame) { frames_.Frame(seconds); }
    void Seconds(double seconds) { frames_.Seconds(seconds, kFrame); }
    void Await(Platform::Task<> task) {
        // A task that is already complete uses up no frame; otherwise the limit is 100 frames,
        // about 3.1 s at the default length. The frames spent here also advance the tweens.
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted()) << "the task did not end";
        task.Result();
    }

    float Bar() const { return screen_->slider->Value(); }
    std::string Dots() const { return screen_->loadingText->Text(); }

    Platform::ComponentRegistry registry_;
    Platform::SceneManager scenes_;
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<Platform::ReactiveProperty<LoadingStep>> steps_ =
        std::make_shared<Platform::ReactiveProperty<LoadingStep>>(LoadingStep::CoreInjections);
    Platform::Node* view_ = nullptr;
    GameLoaderScreen* screen_ = nullptr;
    // Built from scenes_ and the dereferenced tweens_, so it must stay declared after both:
    // members are initialised in declaration order.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
};

TEST_F(GameLoaderScreenTest, ThePrefabWiresTheBarAndTheDots) {
    GameLoaderScreen& screen = Create();
    ASSERT_NE(screen.slider.Get(), nullptr);
    ASSERT_NE(screen.loadingText.Get(), nullptr);
    EXPECT_FLOAT_EQ(screen.slider->MinValue(), 0.0F);
    EXPECT_FLOAT_EQ(screen.slider->MaxValue(), 1.0F);
    EXPECT_FALSE(screen.slider->Interactable()) << "a progress bar takes no drags";
}

TEST_F(GameLoaderScreenTest, TheBarTweensToTheCurrentStepRightAfterShow) {
    GameLoaderScreen& screen = Create();
    // A start value above the target shows that Show resets the bar. A tween from 0.7 down to 0.2
    // would still be above 0.2 at the check a quarter of a second later.
    screen.slider->SetValue(0.7F);
    screen.SetLoadingStepSource(steps_);
    Await(screen.Show(true));
    EXPECT_EQ(screen.StepsCount(), Tarnwell::LoadingStepCount - 2);
    // Five counted steps make each one worth 1/5, which is the 0.2 expected of the first step
    // below.
    EXPECT_EQ(screen.StepsCount(), 5);
    EXPECT_TRUE(screen.IsShowed());

    Seconds(0.25);
    EXPECT_GT(Bar(), 0.0F) << "the bar starts at 0 and moves";
    EXPECT_LT(Bar(), 0.2F) << "the bar moves over half a second, not at once";
    // The extra frame takes the total to about 0.53 s, safely past the end of the half-second
    // tween.
    Seconds(0.25 + kFrame);
    EXPECT_FLOAT_EQ(Bar(), 0.2F);
}

TEST_F(GameLoaderScreenTest, EachStepFillsAFifthAndEndIsHeldAtTheMaximum) {
    Shown();
    Seconds(0.5 + kFrame);
    // CoreInjections has already filled 0.2, so the table starts at the second fifth. End would be
    // the sixth, 6/5 = 1.2, and is held at 1.0.
    const struct {
        LoadingStep step;
        float bar;
    } cases[] = {
        {LoadingStep::CoreManagers, 0.4F}, {LoadingStep::CoreControllers, 0.6F},
        {LoadingStep::GameScene, 0.8F},    {LoadingStep::GameControllers, 1.0F},
        {LoadingStep::End, 1.0F},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.step));
        steps_->SetValue(entry.step);
        Seconds(0.5 + kFrame);
        EXPECT_FLOAT_EQ(Bar(), entry.bar);
    }
}

TEST_F(GameLoaderScreenTest, StepsInQuickSuccessionEndAtTheLastOne) {
    Shown();
    steps_->SetValue(LoadingStep::CoreManagers);
    // Four frames are a quarter of the tween, so the next step arrives while the bar is still
    // moving. Queued tweens would need another 0.375 + 0.5 s, more than the 0.53 s waited below;
    // the new step has to replace the old target.
    Seconds(0.125);
    steps_->SetValue(LoadingStep::CoreControllers);
    Seconds(0.5 + kFrame);
    EXPECT_FLOAT_EQ(Bar(), 0.6F);
}

TEST_F(GameLoaderScreenTest, TheDotsCycleOncePerSecondAndLoop) {
    Shown();
    // The first expected text is empty, so a marker is put in to prove that the animation writes
    // it.
    screen_->loadingText->SetText("stale");
    const char* expected[] = {"", ".", "..", "...", "", ".", ".."};
    // The half-second offset samples the middle of each one-second phase, away from the changes.
    // The fifth sample, at 4.5 s, is empty again, which makes the cycle four seconds long.
    Seconds(0.5);
    for (const char* dots : expected) {
        EXPECT_EQ(Dots(), dots);
        Seconds(1.0);
    }
}

TEST_F(GameLoaderScreenTest, HideKillsTheDotsAndTheBarNoLongerMoves) {
    GameLoaderScreen& screen = Shown();
    Seconds(1.5);
    ASSERT_EQ(Dots(), ".");
    // The sequence is kept before Hide, because afterwards the screen returns null and its killed
    // state could not be checked.
    std::shared_ptr<Platform::Sequence> dots = screen.AnimationSequence();
    ASSERT_NE(dots, nullptr);
    steps_->SetValue(LoadingStep::CoreControllers);
    Seconds(0.125);
    const float midway = Bar();
    ASSERT_GT(midway, 0.2F);
    ASSERT_LT(midway, 0.6F);

    Await(screen.Hide(true));
    EXPECT_TRUE(dots->IsKilled()) << "the dots are killed, not completed";
    EXPECT_EQ(screen.AnimationSequence(), nullptr);
    EXPECT_FALSE(screen.IsShowed());
    // Read after Hide has ended, so frames spent on hiding do not count as movement.
    const float hiddenAt = Bar();
    steps_->SetValue(LoadingStep::GameControllers);
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Bar(), hiddenAt) << "neither the running tween nor a new step moves the bar";
    EXPECT_EQ(Dots(), ".");
}

TEST_F(GameLoaderScreenTest, ShowingAgainRestartsFromZeroWithOneDotsAnimation) {
    GameLoaderScreen& screen = Shown();
    Seconds(1.5);
    Await(screen.Hide(true));
    // The step changes while the screen is hidden, so the second show has to take the source's
    // current value, 4/5 = 0.8, and not the one from the first show.
    steps_->SetValue(LoadingStep::GameScene);
    Await(screen.Show(true));
    EXPECT_FLOAT_EQ(Bar(), 0.0F);
    Seconds(0.5 + kFrame);
    EXPECT_FLOAT_EQ(Bar(), 0.8F);
    // By now the bar's tween is long over, which leaves the looping dots as the one active tween.
    Seconds(0.5);
    // Counted by the manager: a second sequence left from the first show would be two.
    EXPECT_EQ(tweens_->ActiveCount(), 1U);
}

TEST_F(GameLoaderScreenTest, FollowsTheInjectedAppController) {
    // With no injector the controller's start-up steps only publish their progress.
    auto controller = std::make_shared<Tarnwell::AppController>(nullptr);
    Await(controller->PreInit());
    ASSERT_EQ(controller->CurrentLoadingStep().Value(), LoadingStep::CoreInjections);
    // The container injects the controller as the composition does; it needs its managers.
    GameLoaderScreen& screen = Create([&](Platform::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<ZazeZode::Core::ManagerInitializer>(
            std::vector<std::shared_ptr<ZazeZode::Core::IManager>>{}));
        builder.RegisterInstance(controller);
    });
    // No step source is set by hand in this test, so the 0.2 below has to come from the injected
    // controller.
    Await(screen.Show(true));
    Seconds(0.5 + kFrame);
    EXPECT_FLOAT_EQ(Bar(), 0.2F);
}

TEST_F(GameLoaderScreenTest, WithoutAControllerTheScreenShowsWithAnEmptyBar) {
    GameLoaderScreen& screen = Create();
    Await(screen.Show(true));
    EXPECT_TRUE(screen.IsShowed());
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Bar(), 0.0F);
    EXPECT_EQ(Dots(), ".") << "the dots run without a controller";
}

TEST_F(GameLoaderScreenTest, TheTitleIsTranslatedAsSoonAsTheTablesCanTranslateIt) {
    auto localization = std::make_shared<FakeLocalization>();
    GameLoaderScreen& screen = Create([&](Platform::ContainerBuilder& builder) {
        builder.RegisterInstance(localization).As<ZazeZode::Core::ILocalizationManager>();
    });
    ASSERT_NE(screen.titleText.Get(), nullptr);
    const std::string fallback = screen.titleText->Text();
    EXPECT_FALSE(fallback.empty()) << "the template has a text to show before the tables load";
    screen.SetLoadingStepSource(steps_);
    Await(screen.Show(true));
    EXPECT_EQ(screen.titleText->Text(), fallback);

    // The tables load while the step stays where it was.
    localization->terms[screen.titleKey] = "Бункер";
    // Neither the step nor the language has changed, so this one frame passes only if the screen
    // looks the title up again by itself.
    Frame();
    EXPECT_EQ(screen.titleText->Text(), "Бункер");
}

}  // namespace
}  // namespace GameStartTests
