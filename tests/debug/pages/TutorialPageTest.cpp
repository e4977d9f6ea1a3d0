// The tutorial page over the tutorial module: built a second after it opens and again every
// second, the running tutorial's name, and what each button completes, restarts or resets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/chronometer/ChronometerManager.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/chronometer/ChronometerState.h"
#include "debug/pages/TutorialPage.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/debug/DebugMenuFixture.h"
#include "tests/debug/PageDriver.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tutorial/module/TutorialModuleConfig.h"

namespace DebugTests {
namespace {

using namespace ZazeZode::Modules::Tutorial;
using ZazeZode::Modules::Tutorial::Debug::TutorialPage;

// Three tutorials of one long wait each.
std::string Tutorials() {
    std::string data;
    for (const char* id : {"first", "second", "third"}) {
        // Puts a comma between entries but not before the first, as JSON allows no stray comma.
        if (!data.empty()) data += ",";
        // Each id doubles as the title. The wait of 1000 seconds is far longer than the few
        // seconds any test lets pass, so a tutorial that completes was completed by a button and
        // not by running out.
        data += std::string(R"({"Id": ")") + id + R"(", "Title": ")" + id + R"(", "components": [
          {"$type": "ZazeZode.Modules.Tutorial.TutorialTasksComponent, ZazeZode.Modules.Tutorial",
           "TutorialTaskList": [
             {"$type": "ZazeZode.Modules.Tutorial.TutorialWaitForSecondsTaskData, ZazeZode.Modules.Tutorial",
              "Id": "wait", "Title": "wait", "SecondsToWait": 1000}]}]})";
    }
    return R"({"config": {}, "data": [)" + data + "]}";
}

// The page is driven by the clock: it builds its cells when a second passes, and the tests let
// seconds pass by hand. What a button did is read from the tutorial state and the module's
// controller, not from the cells.
class TutorialPageTest : public TestSupport::LoopTest {
protected:
    TutorialPageTest() {
        // There is no save manager, and the device time stays at 0, so the frames a test delivers
        // are the only source of time.
        chronometer_ = std::make_shared<ZazeZode::Core::ChronometerManager>(
            std::make_shared<ZazeZode::Core::ChronometerModuleConfig>(),
            std::make_shared<ZazeZode::Core::ChronometerState>(), nullptr, nullptr,
            [] { return ZazeZode::Common::PLong(0); });
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(chronometer_).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(std::make_shared<TestSupport::RecordingScreenSystem>())
            .As<ZazeZode::Core::IScreenSystem>();
        // The module adds its own services to the builder, so this has to come before Build;
        // config and state are then resolved from the finished container.
        module_->Register(builder, nullptr);
        container_ = builder.Build();
        // The config is filled and initialised before the state, and the state before the page
        // opens, so the page finds three known tutorials with save data.
        container_->Resolve<TutorialsConfig>()->LoadFromJSON(Tutorials());
        EXPECT_TRUE(container_->Resolve<TutorialsConfig>()->Init().Result().Success());
        state_ = container_->Resolve<TutorialState>();
        EXPECT_TRUE(state_->Init().IsCompleted());
        page_ = OpenPage<TutorialPage>(*container_);
    }
    ~TutorialPageTest() override {
        // The page is closed while the container and the clock it listens to still exist.
        page_->Cleanup();
        container_->Dispose();
    }

    // A single frame one second long is enough for the clock to raise its second event, which
    // makes the page build itself anew.
    void SecondPasses() { chronometer_->DeliverFrame(1.0f); }
    bool Completed(const char* id) const { return state_->GetTutorialSaveData(id)->Completed; }
    // Empty when no tutorial runs; the page shows "None" in that case.
    std::string Running() const { return module_->Controller()->TutorialInProgress(); }

    Platform::LogCapture log_;
    std::shared_ptr<ZazeZode::Core::ChronometerManager> chronometer_;
    std::shared_ptr<TutorialModuleConfig> module_ = std::make_shared<TutorialModuleConfig>();
    std::shared_ptr<Platform::Container> container_;
    std::shared_ptr<TutorialState> state_;
    std::unique_ptr<TutorialPage> page_;
};

TEST_F(TutorialPageTest, ThePageIsEmptyUntilASecondHasPassedThenShowsItsTenCells) {
    // Opening alone adds no cells, so a test has to let a second pass before it can press or pick
    // anything.
    EXPECT_TRUE(page_->Cells().empty());
    SecondPasses();
    // The two empty texts, at positions 4 and 7, are cells as well and count towards the ten. The
    // positions used below depend on them: 1 is the running tutorial, 5 the picker, 8 and 9 the
    // resets.
    EXPECT_EQ(CellTexts(*page_),
              (std::vector<std::string>{
                  "Debug/SKIP_TUTORIAL", "None", "Debug/RESET_ACTIVE_TUTORIAL",
                  "Debug/FINISH_ACTIVE_TUTORIAL", "", "Debug/TUTORIAL", "Debug/SET_ACTIVE_TUTORIAL",
                  "", "Debug/RESET_CHOSEN_TUTORIAL", "Debug/RESET_ALL_TUTORIALS"}));
    EXPECT_EQ(page_->Cells()[1]->look.subText, "Debug/CURRENT_TUTORIAL");
    EXPECT_EQ(page_->Cells()[8]->look.textColor, (Platform::Color{255, 0, 0, 255}));
    EXPECT_EQ(page_->Cells()[9]->look.textColor, (Platform::Color{255, 0, 0, 255}));
    ASSERT_EQ(page_->Cells()[5]->options.size(), 3U);
    EXPECT_EQ(page_->Cells()[5]->options[2].text, "third");
    SecondPasses();
    EXPECT_EQ(page_->Cells().size(), 10U) << "built anew, not added to";
    // Two seconds, two builds.
    EXPECT_EQ(page_->ReloadCount(), 2);
}

TEST_F(TutorialPageTest, TheChosenTutorialRestartsFromItsStartEvenWhenCompletedAndCanBeEnded) {
    SecondPasses();
    Press(*page_, "Debug/FINISH_ACTIVE_TUTORIAL");
    EXPECT_FALSE(Completed("first") || Completed("second") || Completed("third"))
        << "with none running it only stops";

    // Marked completed directly in the state, so the restart below has an old completion to clear.
    state_->SetCompleted("third", true);
    Pick(*page_, "Debug/TUTORIAL", 2);
    // Rebuilding replaces the picker cell, so the chosen position must be kept by the page and
    // handed to the new cell.
    SecondPasses();
    EXPECT_EQ(page_->Cells()[5]->active, 2) << "the choice outlives the rebuild";
    Press(*page_, "Debug/SET_ACTIVE_TUTORIAL");
    EXPECT_EQ(Running(), "third");
    // Starting it takes back the completion set above; otherwise the tutorial would run while
    // counted as done.
    EXPECT_FALSE(Completed("third"));
    // The name cell is filled when the page is built, so another second must pass before it shows
    // the tutorial that has just started.
    SecondPasses();
    EXPECT_EQ(page_->Cells()[1]->text, "third");

    Press(*page_, "Debug/FINISH_ACTIVE_TUTORIAL");
    // A frame runs before the outcome is read, so that work left to the loop can finish.
    Frame();
    EXPECT_TRUE(Completed("third"));
    EXPECT_EQ(Running(), "");
}

TEST_F(TutorialPageTest, SkipCompletesEveryTutorialAndResetAllStartsThemAfresh) {
    SecondPasses();
    Press(*page_, "Debug/SKIP_TUTORIAL");
    // All three complete at once, with none of them running and no second of their waits passed.
    EXPECT_TRUE(Completed("first") && Completed("second") && Completed("third"));
    Pick(*page_, "Debug/TUTORIAL", 0);
    // Position 0 is "first", and only that one loses its completion.
    Press(*page_, "Debug/RESET_CHOSEN_TUTORIAL");
    EXPECT_FALSE(Completed("first"));
    EXPECT_TRUE(Completed("second"));
    Press(*page_, "Debug/RESET_ALL_TUTORIALS");
    // "first" was already reset above, so the two still completed are the ones worth checking.
    EXPECT_FALSE(Completed("second") || Completed("third"));
}

}  // namespace
}  // namespace DebugTests
