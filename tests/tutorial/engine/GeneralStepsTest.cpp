// The framework's general steps: waiting for conditions and waiting for game time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tutorial/engine/EngineFixture.h"
#include "tutorial/engine/TutorialWaitForSecondsTask.h"
#include "tutorial/engine/WaitForConditionTask.h"

namespace TutorialTests {
namespace {

// Runs single steps straight from the task factory, in an engine started without any tutorials.
// The two step classes are added before Start, which supplies the flag condition and the
// container. Tests then change flags or the time scale and count frames until the returned task
// completes.
class GeneralStepsTest : public EngineTest {
protected:
    GeneralStepsTest() {
        tasks_->Add<WaitForConditionTask>();
        tasks_->Add<TutorialWaitForSecondsTask>();
        Start({});
    }

    Platform::Task<AsyncResult<>> Run(std::shared_ptr<BaseTutorialTaskData> data,
                                      bool withSkip = false) {
        // The factory reads *data before the pointer is moved into Execute, an order C++17
        // guarantees.
        return tasks_->GetTutorialTask(*data)->Execute(std::move(data), withSkip);
    }
};

TEST_F(GeneralStepsTest, WaitingForConditionsEndsInTheFrameInWhichAllHold) {
    auto data = std::make_shared<WaitForConditionTaskData>();
    data->Conditions = {Flag("a"), Flag("b")};
    Platform::Task<AsyncResult<>> wait = Run(data);
    // Both flags are up only between frames; "b" is lowered again before the next update, so the
    // wait must miss this moment.
    flags_->raised = {"a", "b"};
    EXPECT_FALSE(wait.IsCompleted()) << "checked in the frame update only";
    flags_->raised = {"a"};
    Frame();
    EXPECT_FALSE(wait.IsCompleted());
    flags_->raised = {"a", "b"};
    Frame();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result().Success());
}

TEST_F(GeneralStepsTest, WaitingForNoConditionsEndsAtTheFirstCheckAndAReplayAtOnce) {
    auto data = std::make_shared<WaitForConditionTaskData>();
    // Nothing raises this flag, so only the replay path can complete.
    data->Conditions = {Flag("never")};
    EXPECT_TRUE(Run(data, true).IsCompleted());
    // An empty list has no condition left to fail, yet the wait still needs one frame because the
    // check happens in the update.
    data->Conditions.clear();
    Platform::Task<AsyncResult<>> wait = Run(data);
    EXPECT_FALSE(wait.IsCompleted());
    Frame();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(GeneralStepsTest, AConditionThatNoClassServesFailsTheWait) {
    auto data = std::make_shared<WaitForConditionTaskData>();
    auto orphan = std::make_shared<OrphanConditionData>();
    orphan->Title = "lost";
    data->Conditions = {Flag("a"), orphan};
    Platform::Task<AsyncResult<>> wait = Run(data);
    // No frame has run: the missing class ends the wait at the start, even though the other
    // condition, "a", could be served.
    ASSERT_TRUE(wait.IsCompleted());
    // MatchesRegex has to match the whole message, so ".*" covers whatever precedes the class
    // name.
    EXPECT_THAT(wait.Result().ErrorMessage(),
                ::testing::MatchesRegex("No condition serves .*OrphanConditionData \\(lost\\)"));
}

TEST_F(GeneralStepsTest, WaitingForSecondsCountsScaledTime) {
    struct Case {
        const char* name;
        float seconds;
        double timeScale;
        int framesToEnd;  // -1: not within the frames run
    };
    // A frame lasts a quarter of a second before scaling. One second thus takes 1 / 0.25 = 4
    // frames, at double speed 1 / 0.5 = 2, and with a scale of 0 no time adds up at all. Zero
    // seconds still cost one frame.
    const std::vector<Case> cases = {
        {"no time ends at the next frame", 0.0f, 1.0, 1},
        {"one second of quarter frames", 1.0f, 1.0, 4},
        {"double speed", 1.0f, 2.0, 2},
        {"stopped time", 0.5f, 0.0, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Set anew in each case, since the loop is shared and would keep the previous scale.
        loop_.SetTimeScale(test.timeScale);
        auto data = std::make_shared<TutorialWaitForSecondsTaskData>();
        data->SecondsToWait = test.seconds;
        Platform::Task<AsyncResult<>> wait = Run(data);
        int frames = 0;
        // The cap ends the stopped-time case, and 8 leaves room above the longest expected wait of
        // 4 frames.
        while (!wait.IsCompleted() && frames < 8) {
            Frame();
            ++frames;
        }
        // A wait still open at the cap is reported as -1, to match the table.
        EXPECT_EQ(wait.IsCompleted() ? frames : -1, test.framesToEnd);
        EXPECT_TRUE(Run(data, true).IsCompleted()) << "a replay does not wait";
    }
}

}  // namespace
}  // namespace TutorialTests
