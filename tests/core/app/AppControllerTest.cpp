#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/AppController.h"
#include "core/app/CoreManagerInjectAdapter.h"
#include "core/modules/BehaviourInjectAdapter.h"
#include "core/modules/CoreLifetimeScope.h"
#include "platform/log/LogCapture.h"
#include "tests/core/app/AppTestDoubles.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace AppTest;
using ::testing::ElementsAre;
using ZazeZode::Core::ErrorHandleResult;
using ZazeZode::Core::IManager;
using ZazeZode::Core::IPaused;
using ZazeZode::Core::IQuited;
using ZazeZode::Core::ISaveManager;
using ZazeZode::Core::ISaveSuppressor;

class AppControllerTest : public TestSupport::LoopTest {
protected:
    AppControllerTest() {
        scope_->coreInjectList.push_back(
            std::make_shared<ZazeZode::Core::CoreManagerInjectAdapter>());
        scope_->gameInjectList.push_back(services_);
    }

    template <class T, class... Interfaces>
    std::shared_ptr<T> Add(std::shared_ptr<T> service) {
        services_->AddBehaviour<T, Interfaces...>(service);
        return service;
    }
    template <class T>
    std::shared_ptr<T> AddManager(std::string label) {
        return Add<T, IManager>(std::make_shared<T>(std::move(label), journal_));
    }
    std::shared_ptr<ScriptedSelector> AddSelector(std::deque<ErrorHandleResult> answers) {
        return Add<ScriptedSelector, ZazeZode::Core::IErrorHandlerSelector>(
            std::make_shared<ScriptedSelector>(std::move(answers)));
    }
    std::shared_ptr<CountingSaveManager> AddSaving(bool suppressed = false) {
        auto saving =
            Add<CountingSaveManager, ISaveManager>(std::make_shared<CountingSaveManager>(journal_));
        Add<FixedSuppressor, ISaveSuppressor>(std::make_shared<FixedSuppressor>(suppressed));
        Add<Listener, IPaused, IQuited>(std::make_shared<Listener>("first", journal_));
        Add<Listener, IPaused, IQuited>(std::make_shared<Listener>("second", journal_));
        return saving;
    }

    void Start() {
        application_.controller = controller_.get();
        controller_->Start(application_);
    }

    std::vector<std::string> StartLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log_.Texts(Platform::LogLevel::Info)) {
            if (line.starts_with("Start ") || line.starts_with("Skip ")) lines.push_back(line);
        }
        return lines;
    }

    Platform::LogCapture log_;
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<ZazeZode::Core::BehaviourInjectAdapter> services_ =
        std::make_shared<ZazeZode::Core::BehaviourInjectAdapter>();
    std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> scope_ =
        std::make_shared<ZazeZode::Core::CoreLifetimeScope>();
    std::shared_ptr<TestController> controller_ =
        std::make_shared<TestController>(scope_, journal_);
    FakeApplication application_{journal_};
};

TEST_F(AppControllerTest, StepsRunInOrderAndTheFirstFrameIsReportedBeforeInit) {
    AddManager<ManagerA>("A");
    AddManager<ManagerB>("B");
    Start();

    EXPECT_TRUE(controller_->IsInit());
    EXPECT_THAT(*journal_, ElementsAre("Init:A", "Init:B", "PostInit:A", "PostInit:B", "LaunchGame",
                                       "FirstFrame"));
    EXPECT_THAT(StartLines(),
                ElementsAre("Start Init of ManagerA", "Start Init of ManagerB",
                            "Start PostInit of ManagerA", "Start PostInit of ManagerB"));
}

TEST_F(AppControllerTest, RetrySkipsManagersThatAlreadySucceeded) {
    AddManager<ManagerA>("A");
    AddManager<ManagerB>("B")->initAnswers.push_back(Result::Failure(5, "boom"));
    AddManager<ManagerC>("C");
    std::shared_ptr<ScriptedSelector> selector = AddSelector({ErrorHandleResult::Retry});
    Start();

    EXPECT_THAT(StartLines(),
                ElementsAre("Start Init of ManagerA", "Start Init of ManagerB",
                            "Skip ReInit of ManagerA", "Start Init of ManagerB",
                            "Start Init of ManagerC", "Start PostInit of ManagerA",
                            "Start PostInit of ManagerB", "Start PostInit of ManagerC"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[ManagerB] ErrorCode [5] boom"));
    ASSERT_EQ(selector->seen.size(), 1u);
    EXPECT_EQ(selector->seen[0].ErrorCode(), 5);
    EXPECT_TRUE(controller_->IsInit());
}

TEST_F(AppControllerTest, RetryReinitialisesAReinitableManager) {
    AddManager<ReinitableManager>("A");
    AddManager<ManagerB>("B")->initAnswers.push_back(Result::Failure(5, "boom"));
    AddSelector({ErrorHandleResult::Retry});
    Start();

    EXPECT_THAT(*journal_, ElementsAre("Init:A", "Init:B", "RetryInit:A", "Init:B", "PostInit:A",
                                       "PostInit:B", "LaunchGame", "FirstFrame"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Info, "Start ReInit of ReinitableManager"));
}

TEST_F(AppControllerTest, RetryRepeatsUntilTheStepSucceeds) {
    std::shared_ptr<ManagerB> b = AddManager<ManagerB>("B");
    b->initAnswers = {Result::Failure(1, "a"), Result::Failure(2, "b")};
    std::shared_ptr<ScriptedSelector> selector =
        AddSelector({ErrorHandleResult::Retry, ErrorHandleResult::Retry});
    Start();

    EXPECT_EQ(selector->seen.size(), 2u);
    EXPECT_THAT(*journal_, ElementsAre("Init:B", "Init:B", "Init:B", "PostInit:B", "LaunchGame",
                                       "FirstFrame"));
}

// None, and no selector at all, both go on; the failed manager still gets its PostInit.
TEST_F(AppControllerTest, NoneGoesOnToPostInitOfTheFailedManager) {
    AddManager<ManagerA>("A");
    AddManager<ManagerB>("B")->initAnswers.push_back(Result::Failure(7, "down"));
    AddManager<ManagerC>("C");
    AddSelector({ErrorHandleResult::None});
    Start();

    EXPECT_THAT(*journal_, ElementsAre("Init:A", "Init:B", "PostInit:A", "PostInit:B", "PostInit:C",
                                       "LaunchGame", "FirstFrame"));
    EXPECT_TRUE(controller_->IsInit());
}

TEST_F(AppControllerTest, AFailureWithoutASelectorCountsAsNone) {
    AddManager<ManagerA>("A")->initAnswers.push_back(Result::Failure(7, "down"));
    AddManager<ManagerB>("B");
    Start();

    EXPECT_THAT(*journal_,
                ElementsAre("Init:A", "PostInit:A", "PostInit:B", "LaunchGame", "FirstFrame"));
    EXPECT_TRUE(controller_->IsInit());
}

TEST_F(AppControllerTest, ExitQuitsTheApplication) {
    AddManager<ManagerA>("A")->initAnswers.push_back(Result::Failure(3, "no"));
    AddSelector({ErrorHandleResult::Exit});
    Start();

    EXPECT_TRUE(application_.QuitRequested());
    EXPECT_THAT(*journal_,
                ElementsAre("Init:A", "RequestQuit", "PostInit:A", "LaunchGame", "FirstFrame"));
}

TEST_F(AppControllerTest, AThrowingManagerBecomesAFailureForTheSelector) {
    AddManager<ManagerA>("A")->throwOnInit = true;
    AddManager<ManagerB>("B");
    std::shared_ptr<ScriptedSelector> selector = AddSelector({ErrorHandleResult::Retry});
    Start();

    ASSERT_EQ(selector->seen.size(), 1u);
    EXPECT_EQ(selector->seen[0].ErrorCode(), -1);
    EXPECT_EQ(selector->seen[0].ErrorMessage(), "broken A");
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[ManagerA] ErrorCode [-1] broken A"));
    EXPECT_THAT(*journal_, ElementsAre("Init:A", "Init:A", "Init:B", "PostInit:A", "PostInit:B",
                                       "LaunchGame", "FirstFrame"));
    EXPECT_TRUE(controller_->IsInit());
}

TEST_F(AppControllerTest, ManagersWithDefaultStepsSucceedAtOnce) {
    Add<QuietManager, IManager>(std::make_shared<QuietManager>());
    Add<ReinitableManager, IManager>(std::make_shared<ReinitableManager>("R", journal_));
    Start();
    EXPECT_TRUE(controller_->IsInit());
    EXPECT_THAT(
        StartLines(),
        ElementsAre("Start Init of QuietManager", "Start Init of ReinitableManager",
                    "Start PostInit of QuietManager", "Start PostInit of ReinitableManager"));
}

TEST_F(AppControllerTest, PauseBeforeStartUpHasFinishedIsIgnored) {
    AddSaving();
    controller_->gate.emplace();
    Start();
    ASSERT_FALSE(controller_->IsInit());

    controller_->OnPause(true);
    controller_->OnFocus(false);
    controller_->OnQuit();
    EXPECT_THAT(*journal_, ElementsAre("LaunchGame"));

    controller_->gate->TrySetResult();
    EXPECT_TRUE(controller_->IsInit());
    EXPECT_FALSE(controller_->IsPaused());
    EXPECT_THAT(*journal_, ElementsAre("LaunchGame", "FirstFrame"));
}

TEST_F(AppControllerTest, PauseAndFocusChangeThePauseStateOnce) {
    AddSaving();
    Start();
    journal_->clear();

    controller_->OnPause(true);
    controller_->OnFocus(false);  // already paused: nothing more
    controller_->OnPause(false);
    controller_->OnFocus(true);  // already running
    controller_->OnFocus(false);

    EXPECT_THAT(*journal_, ElementsAre("OnPause:first:true", "OnPause:second:true", "Save",
                                       "OnPause:first:false", "OnPause:second:false",
                                       "OnPause:first:true", "OnPause:second:true", "Save"));
}

TEST_F(AppControllerTest, QuitTellsListenersThenSaves) {
    AddSaving();
    Start();
    journal_->clear();
    controller_->OnPause(true);
    journal_->clear();

    controller_->OnQuit();
    EXPECT_THAT(*journal_, ElementsAre("OnQuit:first", "OnQuit:second", "Save"));
}

TEST_F(AppControllerTest, AFailedQuitSaveIsKeptAndNothingReachesTheListenersAfterTheQuitPath) {
    AddSaving()->lastResult = Result::Failure(2, "[LocalFilesManager] No space left on device");
    Start();
    EXPECT_TRUE(controller_->QuitSaveResult().Success());
    journal_->clear();

    controller_->OnQuit();
    controller_->OnQuit();
    controller_->OnFocus(false);
    EXPECT_THAT(*journal_, ElementsAre("OnQuit:first", "OnQuit:second", "Save"));
    EXPECT_EQ(controller_->QuitSaveResult().ErrorMessage(),
              "[LocalFilesManager] No space left on device");
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[AppController] The progress of this session could not be saved"));
}

TEST_F(AppControllerTest, ASuppressorBlocksTheSaveButNotTheListeners) {
    AddSaving(/*suppressed=*/true);
    Start();
    journal_->clear();

    controller_->OnPause(true);
    controller_->OnQuit();
    EXPECT_THAT(*journal_, ElementsAre("OnPause:first:true", "OnPause:second:true", "OnQuit:first",
                                       "OnQuit:second"));
}

TEST_F(AppControllerTest, SleepTimeoutAndMultiTouchFollowTheSettings) {
    Start();
    EXPECT_EQ(application_.CurrentSleepTimeout(), Platform::SleepTimeout::NeverSleep);
    EXPECT_FALSE(application_.MultiTouchEnabled());

    auto other = std::make_shared<TestController>(scope_, journal_);
    other->neverSleep = false;
    other->multitouch = true;
    FakeApplication application(journal_);
    application.SetSleepTimeout(Platform::SleepTimeout::NeverSleep);
    other->Start(application);
    EXPECT_EQ(application.CurrentSleepTimeout(), Platform::SleepTimeout::SystemSetting);
    EXPECT_TRUE(application.MultiTouchEnabled());
}

TEST_F(AppControllerTest, ACompositionWithoutManagerInitializerLeavesTheControllerUninitialised) {
    scope_->coreInjectList.clear();
    Start();
    EXPECT_FALSE(controller_->IsInit());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[AppController] Composition failed"));
}

}  // namespace
