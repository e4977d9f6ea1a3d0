/*
 * Looks the key up among the screen orders before closing anything, then awaits the close, so the
 * step succeeds only after the CloseScreen task has finished.
 */
#include "tutorial/screens/TutorialCloseScreenTask.h"

namespace ZazeZode::Modules::Tutorial::Screens {

Platform::Task<TutorialCloseScreenTask::Result> TutorialCloseScreenTask::Execute(
    std::shared_ptr<const TutorialCloseScreenTaskData> data) {
    if (!ScreenSystem()->FindOrderByKey(data->ScreenToClose)) {
        co_return Result::Failure(-1, "The screen " + data->ScreenToClose.ToString() +
                                          " of the step " + data->Title + " is unknown");
    }
    co_await ScreenSystem()->CloseScreen(data->ScreenToClose, data->Fast);
    co_return Result();
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
