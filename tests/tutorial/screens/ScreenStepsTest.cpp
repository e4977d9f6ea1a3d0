// The steps that open, close and wait for screens, in full and replayed, and the condition on
// the current screen.

#include "tests/tutorial/screens/ScreenStepsFixture.h"

namespace TutorialTests {
namespace {

// An empty record of its own type. Only its identity matters: the test checks that the very same
// object reaches the screen.
struct NoteParams final : Core::IScreenParams {};

std::shared_ptr<TutorialOpenScreenTaskData> Open(const std::string& key, bool fast,
                                                 bool waitForClose) {
    auto data = std::make_shared<TutorialOpenScreenTaskData>();
    data->ScreenToOpen = Core::ScreenKey(key);
    data->ScreenParams = std::make_shared<NoteParams>();
    data->Fast = fast;
    data->WaitForClose = waitForClose;
    return data;
}

// Runs one step per row and compares what the screen system was asked to do. A replay turns a
// plain open into a fast one, but drops an open that waits for the close altogether, so it neither
// shows the screen nor waits.
TEST_F(ScreenStepsTest, OpeningAScreenInFullAndReplayed) {
    struct Case {
        const char* name;
        bool fast;
        bool waitForClose;
        bool replay;
        std::vector<std::string> shows;
        bool endsAtOnce;
    };
    const std::vector<Case> cases = {
        {"a plain open", false, false, false, {"show store"}, true},
        {"a fast open", true, false, false, {"show store fast"}, true},
        {"an open that waits for the close", false, true, false, {"show store"}, false},
        {"a replayed open shows again, fast", false, false, true, {"show store fast"}, true},
        {"a replayed wait for the close shows nothing", false, true, true, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The close at the end of the previous row may have left its own entry, so each row starts
        // from an empty journal.
        screens_->journal.clear();
        std::shared_ptr<TutorialOpenScreenTaskData> data =
            Open("store", test.fast, test.waitForClose);
        Platform::Task<AsyncResult<>> step = Run(data, test.replay);
        EXPECT_EQ(screens_->journal, test.shows);
        EXPECT_EQ(step.IsCompleted(), test.endsAtOnce);
        // The replayed wait shows nothing, so there is no open screen whose state and parameters
        // could be checked.
        if (!test.shows.empty()) {
            EXPECT_EQ(screens_->FindScreenByKey(Core::ScreenKey("store"))->IsShowed(), true);
            EXPECT_EQ(dynamic_cast<FakeScreen&>(*screens_->CurrentScreen()).params,
                      data->ScreenParams);
        }
        // Only the waiting row is still open here and needs this close and the frame after it to
        // end. For the other rows it just leaves the store closed before the next one begins.
        Platform::Task<> close = screens_->CloseScreen(Core::ScreenKey("store"), true);
        Frame();
        EXPECT_TRUE(step.IsCompleted());
        EXPECT_TRUE(step.Result().Success());
    }
}

TEST_F(ScreenStepsTest, AScreenThatCannotBeShownOrClosedFailsTheStep) {
    std::shared_ptr<TutorialOpenScreenTaskData> visit = Open("nowhere", false, false);
    visit->Title = "visit";
    Platform::Task<AsyncResult<>> open = Run(visit);
    auto close = std::make_shared<TutorialCloseScreenTaskData>();
    close->ScreenToClose = Core::ScreenKey("nowhere");
    close->Title = "tidy";
    Platform::Task<AsyncResult<>> closing = Run(close);

    // Both steps fail at once, without a frame. The messages name the step by its title, which is
    // why both titles are set above.
    ASSERT_TRUE(open.IsCompleted() && closing.IsCompleted());
    EXPECT_EQ(open.Result().ErrorMessage(), "The screen nowhere of the step visit cannot be shown");
    EXPECT_EQ(closing.Result().ErrorMessage(), "The screen nowhere of the step tidy is unknown");
    // The show was attempted and then failed, so it is recorded. The close step rejects the
    // unknown key before it asks for a close, so nothing is recorded for it.
    EXPECT_EQ(screens_->journal, (std::vector<std::string>{"show nowhere"}));
}

TEST_F(ScreenStepsTest, ClosingAScreenClosesItAgainWhenReplayed) {
    auto data = std::make_shared<TutorialCloseScreenTaskData>();
    data->ScreenToClose = Core::ScreenKey("store");
    data->Fast = true;
    // The store was never opened in this test: the step passes the close on whatever the screen's
    // state, in full and replayed alike.
    EXPECT_TRUE(Run(data).IsCompleted());
    EXPECT_TRUE(Run(data, true).IsCompleted());
    EXPECT_EQ(screens_->journal,
              (std::vector<std::string>{"close store fast", "close store fast"}));
}

TEST_F(ScreenStepsTest, WaitingForTheCurrentScreenNeedsItShownUnderThatKey) {
    auto data = std::make_shared<TutorialWaitCurrentScreenTaskData>();
    data->ScreenKey = Core::ScreenKey("store");
    // A replay does not shorten this step: it must wait through the same changes as a full run.
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replayed" : "in full");
        // The first round ends with the store shown, which would complete the second wait at once,
        // so the current screen is cleared before each round.
        screens_->SetCurrent(nullptr);
        Platform::Task<AsyncResult<>> wait = Run(data, replay);
        Frame();
        screens_->SetCurrent("main", true);
        Frame();
        // The key matches now, but the screen is not shown yet, so the wait must go on.
        screens_->SetCurrent("store", false);
        Frame();
        EXPECT_FALSE(wait.IsCompleted());
        screens_->SetCurrent("store", true);
        Frame();
        EXPECT_TRUE(wait.IsCompleted());
    }
    // With no key set there is nothing to wait for, so the step fails at once instead of hanging.
    auto unnamed = std::make_shared<TutorialWaitCurrentScreenTaskData>();
    unnamed->Title = "look";
    Platform::Task<AsyncResult<>> wait = Run(unnamed);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result().ErrorMessage(), "The step look names no screen");
}

TEST_F(ScreenStepsTest, TheCurrentScreenConditionAsksTheKeyOnly) {
    TutorialCurrentScreenConditionData data;
    data.ScreenKey = Core::ScreenKey("store");
    const std::shared_ptr<ITutorialCondition> condition = conditions_.GetTutorialCondition(data);
    EXPECT_FALSE(condition->CheckCondition(data)) << "no current screen";
    screens_->SetCurrent("main", true);
    EXPECT_FALSE(condition->CheckCondition(data));
    // Unlike the waiting step above, the condition is already met by a current screen that is not
    // shown.
    screens_->SetCurrent("store", false);
    EXPECT_TRUE(condition->CheckCondition(data)) << "shown or not";
}

}  // namespace
}  // namespace TutorialTests
