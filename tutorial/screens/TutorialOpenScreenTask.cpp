/*
 * Runs the step that opens a screen: both entry points end in Show, which awaits the screen
 * system, turns a null screen into a failed result and, if asked, polls until the screen is gone.
 */
#include "tutorial/screens/TutorialOpenScreenTask.h"

#include <utility>

#include "platform/async/WaitUntil.h"

namespace ZazeZode::Modules::Tutorial::Screens {

Platform::Task<TutorialOpenScreenTask::Result> TutorialOpenScreenTask::Execute(
    std::shared_ptr<const TutorialOpenScreenTaskData> data) {
    // Both flags are copied out before the move: the order in which arguments are set up is
    // unspecified, so data could already be empty when read there.
    const bool fast = data->Fast;
    const bool waitForClose = data->WaitForClose;
    return Show(std::move(data), fast, waitForClose);
}

Platform::Task<TutorialOpenScreenTask::Result> TutorialOpenScreenTask::SkipExecute(
    std::shared_ptr<const TutorialOpenScreenTaskData> data) {
    if (data->WaitForClose) return Done();
    return Show(std::move(data), true, false);
}

Platform::Task<TutorialOpenScreenTask::Result> TutorialOpenScreenTask::Show(
    std::shared_ptr<const TutorialOpenScreenTaskData> data, bool fast, bool waitForClose) {
    std::shared_ptr<Core::IBaseScreen> screen =
        co_await ScreenSystem()->ShowScreen(data->ScreenToOpen, fast, data->ScreenParams);
    if (!screen) {
        co_return Result::Failure(-1, "The screen " + data->ScreenToOpen.ToString() +
                                          " of the step " + data->Title + " cannot be shown");
    }
    // The predicate holds a shared pointer, so the screen object outlives the polling even if its
    // other owners let go.
    if (waitForClose) {
        // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
        auto closed = [screen] { return !screen->IsShowed(); };
        co_await Platform::WaitUntil(std::move(closed));
    }
    co_return Result();
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
