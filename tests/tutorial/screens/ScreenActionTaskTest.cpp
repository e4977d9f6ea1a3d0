// The step that calls a screen's tutorial action by name: when it is called, how long the step
// lasts, its replay, and every way a name or an argument from the data can be wrong.

#include <gmock/gmock.h>

#include "tests/tutorial/screens/ScreenStepsFixture.h"

namespace TutorialTests {
namespace {

// Wraps a value the way the step data carries it. A null value is allowed and stands for an
// argument the data left out.
TutorialMethodParameter Argument(std::shared_ptr<ITutorialArgument> value) {
    return {"argument", std::move(value)};
}

// Builds a step for the fixture's GuideAction. The method is given as plain text and the arguments
// are not checked here, so the tests can also build steps that must fail.
std::shared_ptr<TutorialScreenActionTaskData> Call(const std::string& method,
                                                   std::vector<TutorialMethodParameter> arguments,
                                                   bool showAgain = false) {
    auto data = std::make_shared<TutorialScreenActionTaskData>();
    data->TutorialScreenAction = "TutorialTests.GuideAction";
    data->TutorialScreenMethod = method;
    data->TutorialMethodParameters = std::move(arguments);
    data->ShowAgain = showAgain;
    return data;
}

std::shared_ptr<TutorialScreenActionTaskData> PointAt(int slot, bool showAgain = false) {
    return Call("Point", {Argument(std::make_shared<IntClass>(slot))}, showAgain);
}

class ScreenActionTaskTest : public ScreenStepsTest {};

TEST_F(ScreenActionTaskTest, AnActionAlreadyShownIsCalledAtTheFirstFrame) {
    screens_->SetCurrent("store", true);
    Platform::Task<AsyncResult<>> step = Run(PointAt(3));
    // Starting the step calls nothing by itself, even though the screen is already shown; the call
    // comes with the next frame.
    EXPECT_TRUE(journal_->calls.empty());
    Frame();
    EXPECT_EQ(journal_->calls, (std::vector<std::string>{"point 3"}));
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_TRUE(step.Result().Success());
}

TEST_F(ScreenActionTaskTest, AnActionOnAScreenOpenedLaterWaitsUntilItIsShown) {
    screens_->SetCurrent("main", true);
    Platform::Task<AsyncResult<>> step = Run(PointAt(1));
    Frames(2);
    // The step began while another screen was current, so it has to learn of the store from this
    // later show request.
    screens_->showLater = true;
    Platform::Task<std::shared_ptr<Core::IBaseScreen>> show =
        screens_->ShowScreen(Core::ScreenKey("store"), false, nullptr);
    screens_->SetCurrent("main", true);  // found on its announcement, even if gone since
    // The store is current again but not yet shown. The step must hold the call back until both
    // are true, so two more frames leave the journal empty.
    screens_->SetCurrent("store", false);
    Frames(2);
    EXPECT_TRUE(journal_->calls.empty());
    screens_->SetCurrent("store", true);
    Frame();
    EXPECT_EQ(journal_->calls, (std::vector<std::string>{"point 1"}));
    EXPECT_TRUE(step.IsCompleted());
}

TEST_F(ScreenActionTaskTest, AnActionThatReturnsATaskKeepsTheStepOpenUntilItEnds) {
    screens_->SetCurrent("store", true);
    Platform::Task<AsyncResult<>> step =
        Run(Call("Explain", {Argument(std::make_shared<StringClass>("storage")),
                             Argument(std::make_shared<BoolClass>(true))}));
    // The first journal entry is written before the action suspends, so it is there while the step
    // is still open. The exclamation mark comes from the true BoolClass argument.
    Frames(3);
    EXPECT_EQ(journal_->calls, (std::vector<std::string>{"explain storage!"}));
    EXPECT_FALSE(step.IsCompleted());
    // Completing the source resumes the action and then the step within this call, so no frame is
    // needed before the checks.
    journal_->explained.TrySetResult();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(journal_->calls.back(), "explained");
}

TEST_F(ScreenActionTaskTest, AReplayRunsAgainOnlyWithShowAgain) {
    screens_->SetCurrent("store", true);
    // Without ShowAgain a replayed step completes as soon as it is run and never calls the action,
    // which is why the journal later holds only "point 2".
    Platform::Task<AsyncResult<>> passed = Run(PointAt(1), true);
    EXPECT_TRUE(passed.IsCompleted());
    Platform::Task<AsyncResult<>> again = Run(PointAt(2, true), true);
    Frame();
    EXPECT_EQ(journal_->calls, (std::vector<std::string>{"point 2"}));
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(ScreenActionTaskTest, AScreenThatChangedBeforeItWasShownBreaksTheStepButEndsIt) {
    screens_->SetCurrent("store", false);
    // The step finds the store as the current screen and waits for it to be shown; the switch to
    // another screen then ends that wait. The result is still a success, and the failure appears
    // only in the error log.
    Platform::Task<AsyncResult<>> step = Run(PointAt(1));
    Frame();
    screens_->SetCurrent("main", true);
    Frame();
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_TRUE(step.Result().Success());
    EXPECT_TRUE(journal_->calls.empty());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[Tutorial] EXECUTE BROKEN! SCREEN ACTION NOT EQUALS!"));
}

TEST_F(ScreenActionTaskTest, NamesAndArgumentsFromTheDataAreCheckedBeforeAnyCall) {
    struct Case {
        const char* name;
        std::shared_ptr<TutorialScreenActionTaskData> data;
        std::string error;
    };
    // PointAt always names GuideAction, so the unknown name is written over it afterwards.
    auto unknownAction = PointAt(1);
    unknownAction->TutorialScreenAction = "TutorialTests.NoSuchAction";
    // The errors are compared as prefixes. The case with an argument of another class relies on
    // this, because its message goes on with the class that was given.
    const std::vector<Case> cases = {
        {"an unknown action", unknownAction,
         "No screen action is named TutorialTests.NoSuchAction"},
        {"an unknown method", Call("Dance", {}),
         "The screen action TutorialTests.GuideAction has no method Dance"},
        {"too few arguments", Call("Point", {}), "The method takes 1 arguments, the step gives 0"},
        {"an argument of another class",
         Call("Point", {Argument(std::make_shared<BoolClass>(true))}),
         "Argument 0 must be a ZazeZode.Modules.Tutorial.Screens.IntClass, the step gives "},
        {"a missing argument",
         Call("Explain", {Argument(std::make_shared<StringClass>("x")), Argument(nullptr)}),
         "Argument 1 must be a ZazeZode.Modules.Tutorial.Screens.BoolClass, the step gives none"},
        {"a method that throws", Call("Break", {Argument(std::make_shared<IntClass>(1))}),
         "the arrow snapped"},
    };
    // The right screen is shown for every case, so a step can fail only for the reason its row
    // names.
    screens_->SetCurrent("store", true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Platform::Task<AsyncResult<>> step = Run(test.data);
        Frame();
        ASSERT_TRUE(step.IsCompleted());
        EXPECT_THAT(step.Result().ErrorMessage(), ::testing::StartsWith(test.error));
    }
    // The method that throws was really called, but it throws before it writes anything, so the
    // journal stays empty for that row too.
    EXPECT_TRUE(journal_->calls.empty());
}

TEST_F(ScreenActionTaskTest, TheRegistryListsActionsAndMethodsForTheTools) {
    ASSERT_EQ(actions_->Actions().size(), 1U);
    const TutorialActionRegistry::Action& guide = actions_->Actions()[0];
    EXPECT_EQ(guide.ShortName, "GuideAction");
    std::vector<std::string> titles;
    // The titles are expected in the order the fixture registered the methods, so reordering the
    // registration breaks the comparison below.
    for (const auto& method : guide.Methods) titles.push_back(method.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Показать слот", "Объяснить", "Сломать"}));
    // The registration passes no count; the two comes from the signature of the registered member
    // function.
    EXPECT_EQ(guide.FindMethod("Explain")->ParameterCount, 2U);
}

}  // namespace
}  // namespace TutorialTests
