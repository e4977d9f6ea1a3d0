// The game's start-up around the framework's: the steps it publishes, when the loader and the
// main screen are shown and closed, the game scene's scope, and what a failed scene load leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/CoreManagerInjectAdapter.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/AppController.h"
#include "game/start/AppControllerInjectAdapter.h"
#include "game/start/GameLifetimeScope.h"
#include "game/start/PrefabArtWarmUp.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/render/ArtPaintingPool.h"
#include "platform/render/SpriteAssets.h"
#include "tests/core/app/AppTestDoubles.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace Tarnwell {
namespace {

using ZazeZode::Game::ScreenKeys;
using Journal = AppTest::Journal;

// Runs the controller's start-up on a test loop and checks the order of what its collaborators
// write into one shared journal. Published steps, screen calls and manager calls all land there,
// and screen calls also carry the step current at that moment. Each test adds its build scenes,
// calls Start and then runs frames. With one build scene the game scene cannot load, and start-up
// halts at that step.
const char* StepName(LoadingStep step) {
    // The step's numeric value is the index, so the names must follow the enum's order; a new step
    // needs its name at the same position.
    static const char* const names[] = {
        "None",      "CoreInjections",  "CoreManagers", "CoreControllers",
        "GameScene", "GameControllers", "End"};
    return names[static_cast<int>(step)];
}

std::string ScreenName(const ZazeZode::Core::ScreenKey& key) {
    if (key == ScreenKeys::LoadingOrder::GameLoader) return "GameLoader";
    if (key == ScreenKeys::MainOrder::Main) return "Main";
    // A screen the tests do not expect is journaled under its own text, so it shows up readably in
    // a failed comparison.
    return key.ToString();
}

// Journals each show and close with the step published at that moment.
class JournalScreenSystem final : public ZazeZode::Core::IScreenSystem {
public:
    JournalScreenSystem(std::shared_ptr<Journal> journal, const AppController* controller)
        : journal_(std::move(journal)), controller_(controller) {}

    // Nothing in this class pushes into changed_, so subscribers get a working stream that stays
    // silent.
    Platform::Observable<std::shared_ptr<ZazeZode::Core::IBaseScreen>> OnScreenChanged()
        const override {
        return changed_.AsObservable();
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> CurrentScreen() const override { return nullptr; }
    bool IsProcessing() const override { return false; }
    // Journaled because its place is checked: after the CoreInjections step and before the loader
    // is shown.
    Platform::Task<> Init() override {
        journal_->push_back("ScreensInit");
        co_return;
    }
    Platform::Task<> CacheOnLoad() override { co_return; }
    // The call is noted and a null screen returned, so start-up has to get through without a
    // screen object.
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> ShowScreen(
        ZazeZode::Core::ScreenKey key, bool fast,
        std::shared_ptr<const ZazeZode::Core::IScreenParams> /*params*/) override {
        Note("Show", key, fast);
        co_return nullptr;
    }
    Platform::Task<> CloseScreen(ZazeZode::Core::ScreenKey key, bool fast) override {
        Note("Close", key, fast);
        co_return;
    }
    // Closing by screen object leaves nothing in the journal, and neither do the CloseAllScreens
    // overloads; a close is seen only when it is made by key.
    Platform::Task<> CloseScreen(std::shared_ptr<ZazeZode::Core::IBaseScreen> /*screen*/,
                                 bool /*fast*/) override {
        co_return;
    }
    Platform::Task<> CloseAllScreens(std::vector<ZazeZode::Core::OrderKey>, bool) override {
        co_return;
    }
    Platform::Task<> CloseAllScreens(bool) override { co_return; }
    std::optional<ZazeZode::Core::OrderKey> FindOrderByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return std::nullopt;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> FindScreenByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return nullptr;
    }

private:
    // Builds lines such as "Show Main fast at GameControllers": the action, the screen's name,
    // "fast" when the flag is set, and the step read from the controller during the call, not at
    // the time of the check.
    void Note(const std::string& what, const ZazeZode::Core::ScreenKey& key, bool fast) {
        journal_->push_back(what + " " + ScreenName(key) + (fast ? " fast" : "") + " at " +
                            StepName(controller_->CurrentLoadingStep().Value()));
    }

    std::shared_ptr<Journal> journal_;
    // Not owned: the fixture keeps the controller, which must still be alive whenever a screen is
    // shown or closed, because Note reads its step.
    const AppController* controller_;
    Platform::Subject<std::shared_ptr<ZazeZode::Core::IBaseScreen>> changed_;
};

// Resolved by the game scene's components, to show they are injected from a child of the root.
struct RootService {};

class AppControllerTest : public TestSupport::LoopTest {
protected:
    // The order here follows the dependencies. The controller takes the shared scope, the screen
    // double takes the controller, and the adapters holding both are then appended to that same
    // scope. The list can go on growing until Start, which the art test relies on.
    AppControllerTest() {
        scope_->coreInjectList = {std::make_shared<ZazeZode::Core::CoreManagerInjectAdapter>()};
        controller_ = std::make_shared<AppController>(scope_);
        application_.controller = controller_.get();
        auto services = std::make_shared<ZazeZode::Core::BehaviourInjectAdapter>();
        // Registered under its interface, so that start-up reaches this double when it asks for a
        // screen system.
        services->AddBehaviour<JournalScreenSystem, ZazeZode::Core::IScreenSystem>(
            std::make_shared<JournalScreenSystem>(journal_, controller_.get()));
        // Writes the "Init:Manager" and "PostInit:Manager" lines that show in which steps the two
        // manager phases run.
        services->AddBehaviour<AppTest::RecordingManager, ZazeZode::Core::IManager>(
            std::make_shared<AppTest::RecordingManager>("Manager", journal_));
        services->AddBehaviour(scenes_);
        services->AddBehaviour(std::make_shared<RootService>());
        scope_->coreInjectList.push_back(services);
        scope_->coreInjectList.push_back(std::make_shared<AppControllerInjectAdapter>(controller_));
        // Subscribed before Start, so the journal opens with "Step None".
        steps_ = controller_->CurrentLoadingStep().Subscribe([this](LoadingStep step) {
            journal_->push_back(std::string("Step ") + StepName(step));
        });
    }

    // With a count of 2 both the start scene and the game scene exist; a count of 1 leaves the
    // game scene out, which is how the failure test makes its load fail.
    void AddBuildScenes(int count) {
        for (int index = 0; index < count; ++index) {
            std::shared_ptr<Platform::Node> root = Platform::Node::Create("Scene");
            // The game scene alone gets a lifetime scope; the container checks look at the
            // resolver of that scene.
            if (index == AppController::GameSceneBuildIndex) {
                std::shared_ptr<Platform::Node> scope = Platform::Node::Create("GameLifetimeScope");
                scope->AddComponent<GameLifetimeScope>();
                scope->SetParent(root.get(), false);
            }
            // The prefab is made after the scope has been attached, so the scope is part of what
            // the scene is built from.
            scenes_->AddBuildScene(
                {index == 0 ? "Start" : "Game", Platform::Prefab::FromNode(*root, "test")});
        }
        // The start scene is up before Start is called, so the game scene has something to
        // replace.
        scenes_->LoadScene(0);
    }

    Platform::LogCapture log_;
    // Declared ahead of application_, whose initializer uses it; members are initialized in
    // declaration order.
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<Platform::SceneManager> scenes_ = std::make_shared<Platform::SceneManager>();
    std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> scope_ =
        std::make_shared<ZazeZode::Core::CoreLifetimeScope>();
    AppTest::FakeApplication application_{journal_};
    std::shared_ptr<AppController> controller_;
    // Declared last and so destroyed first: the subscription ends while the journal its callback
    // writes to still exists.
    Platform::Disposable steps_;
};

TEST_F(AppControllerTest, StepsLoaderMainScreenAndTheFirstFrameReportComeInOrder) {
    AddBuildScenes(2);
    controller_->Start(application_);
    // Waits for the finished state instead of a fixed number of frames; the journal is complete
    // only then.
    ASSERT_TRUE(RunUntil([this] { return controller_->IsInit(); }));

    // The whole sequence is fixed, not just its ends. The loader appears before any manager starts
    // and closes after End, when the main screen has already been shown. Managers run in two
    // phases, Init under CoreManagers and PostInit under CoreControllers, and the first frame is
    // reported last.
    EXPECT_EQ(*journal_, (Journal{
                             "Step None",
                             "Step CoreInjections",
                             "ScreensInit",
                             "Show GameLoader fast at CoreInjections",
                             "Step CoreManagers",
                             "Init:Manager",
                             "Step CoreControllers",
                             "PostInit:Manager",
                             "Step GameScene",
                             "Step GameControllers",
                             "Show Main fast at GameControllers",
                             "Step End",
                             "Close GameLoader at End",
                             "FirstFrame",
                         }));
    // The game scene replaced the first one; its scope is a child of the root container.
    ASSERT_EQ(scenes_->SceneCount(), 2U);  // the persistent scene and the game's
    Platform::Scene& game = scenes_->SceneAt(1);
    EXPECT_EQ(game.BuildIndex(), AppController::GameSceneBuildIndex);
    ASSERT_NE(game.Resolver(), nullptr);
    // A resolver of its own that still returns the root's RootService object is what shows a child
    // container: sharing the root would fail this check, and an unrelated container would fail the
    // next.
    EXPECT_NE(game.Resolver(), controller_->Container().get());
    EXPECT_EQ(game.Resolver()->Resolve<RootService>(),
              controller_->Container()->Resolve<RootService>());
    // Screens and services ask for the game's controller by either class.
    EXPECT_EQ(controller_->Container()->Resolve<AppController>().get(), controller_.get());
    EXPECT_EQ(controller_->Container()->Resolve<ZazeZode::Views::App::AppController>().get(),
              controller_.get());
}

// Behind the loader the art of the game scene and the main screen paints on the workers once
// the managers have started; the scene is built only once it is all back, and art paints in place
// again from then on.
TEST_F(AppControllerTest, TheArtOfTheFirstScreensIsPaintedAheadBehindTheLoader) {
    Platform::AssetCatalogue catalogue;
    // Without catalogue entries there would be no art to warm up, so the test stops here. The
    // check also comes before the catalogue is moved into the manager.
    ASSERT_GT(catalogue.AddFromContent(TestSupport::SourcePath("content")), 0);
    auto assets = std::make_shared<Platform::AssetManager>(std::move(catalogue));
    // One pool serves both sides: the sprite loader paints on it, and start-up receives it among
    // the services. Its Idle and Enabled states therefore describe the painting done in this test.
    auto painting = std::make_shared<Platform::ArtPaintingPool>();
    Platform::RegisterSpriteLoader(*assets, std::make_shared<Platform::ArtFonts>(), nullptr,
                                   painting);
    // The main screen's template, read while the workers paint (a stand-in: the screens are
    // doubles here).
    int templateLoads = 0;
    std::shared_ptr<Platform::Prefab> mainTemplate =
        Platform::Prefab::FromNode(*Platform::Node::Create("Main"), "Main");
    assets->RegisterLoader<Platform::Prefab>(
        {"Prefab"},
        [&](Platform::AssetEntry entry) -> Platform::Task<std::shared_ptr<Platform::Prefab>> {
            // Counts loads of the main screen's template alone; other prefab addresses get the
            // same object without being counted.
            if (entry.Address == AppController::MainScreenTemplate) ++templateLoads;
            co_return mainTemplate;
        });
    auto services = std::make_shared<ZazeZode::Core::BehaviourInjectAdapter>();
    services->AddBehaviour(assets);
    services->AddBehaviour(painting);
    // Appended before Start, while the scope's list can still take more services.
    scope_->coreInjectList.push_back(services);
    const std::vector<std::string> named =
        PrefabArtWarmUp::SpritesNamedBy(assets->Catalogue(), AppController::WarmedTemplates());
    // An empty list would let both loops over the sprites pass without checking anything.
    ASSERT_FALSE(named.empty());
    bool paintedWhenBuilt = false;
    bool paintingInPlace = false;
    bool templateHeldWhenBuilt = false;
    // The state is captured inside the callback because it does not last: by the end of start-up
    // the claims are back to 0. GameControllers is the step published after the game scene has
    // loaded and before the main screen is shown.
    Platform::Disposable steps = controller_->CurrentLoadingStep().Subscribe([&](LoadingStep step) {
        if (step != LoadingStep::GameControllers) return;
        paintedWhenBuilt = painting->Idle();
        paintingInPlace = !painting->Enabled();
        for (const std::string& sprite : named) {
            // A single sprite without a claim turns the result false for good, so true means that
            // the pool was idle and all the named sprites were held.
            paintedWhenBuilt = paintedWhenBuilt && assets->ClaimCount(sprite) > 0;
        }
        templateHeldWhenBuilt = assets->ClaimCount(AppController::MainScreenTemplate) > 0;
    });
    AddBuildScenes(2);
    controller_->Start(application_);
    ASSERT_TRUE(RunUntil([this] { return controller_->IsInit(); }));

    EXPECT_TRUE(paintedWhenBuilt);
    EXPECT_TRUE(paintingInPlace);
    // Once the main screen stands the warm-up lets its loads go.
    for (const std::string& sprite : named) EXPECT_EQ(assets->ClaimCount(sprite), 0) << sprite;
    EXPECT_TRUE(templateHeldWhenBuilt);
    // The template was held at the GameControllers step and has been released by now, yet its
    // loader ran a single time.
    EXPECT_EQ(templateLoads, 1);
    EXPECT_EQ(assets->ClaimCount(AppController::MainScreenTemplate), 0);
    EXPECT_EQ(journal_->back(), "FirstFrame");
}

TEST_F(AppControllerTest, AGameSceneThatDoesNotLoadEndsStartUpWithTheLoaderUp) {
    AddBuildScenes(1);
    controller_->Start(application_);
    // A fixed number of frames, because IsInit does not turn true on this path and waiting for it
    // would never be met.
    Frames(30);

    EXPECT_FALSE(controller_->IsInit());
    EXPECT_EQ(controller_->CurrentLoadingStep().Value(), LoadingStep::GameScene);
    // The last entry is the step itself, so no "Close GameLoader" line followed and the loader is
    // still up.
    EXPECT_EQ(journal_->back(), "Step GameScene");
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "the game scene did not load"));
}

}  // namespace
}  // namespace Tarnwell
