#include "tutorial/screens/TutorialWaitCurrentScreenTask.h"

#include "platform/async/WaitUntil.h"

namespace ZazeZode::Modules::Tutorial::Screens {

Platform::Task<TutorialWaitCurrentScreenTask::Result> TutorialWaitCurrentScreenTask::Execute(
    std::shared_ptr<const TutorialWaitCurrentScreenTaskData> data) {
    if (!data->ScreenKey.HasValue()) {
        co_return Result::Failure(-1, "The step " + data->Title + " names no screen");
    }
    std::shared_ptr<const Core::IScreenSystem> screens = ScreenSystem();
    // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
    auto shown = [screens, data] {
        const std::shared_ptr<Core::IBaseScreen> current = screens->CurrentScreen();
        return current && current->ScreenKey() == data->ScreenKey && current->IsShowed();
    };
    co_await Platform::WaitUntil(std::move(shown));
    co_return Result();
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
