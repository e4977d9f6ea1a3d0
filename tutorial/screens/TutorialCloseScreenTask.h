#pragma once

#include <memory>
#include <utility>

#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseScreenTutorialTask.h"
#include "tutorial/screens/TutorialCloseScreenTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Closes the screen, replayed too. A key that no screen order holds fails the step.
class TutorialCloseScreenTask final : public BaseScreenTutorialTask<TutorialCloseScreenTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialCloseScreenTask,
                "ZazeZode.Modules.Tutorial")

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const TutorialCloseScreenTaskData> data) override;
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const TutorialCloseScreenTaskData> data) override {
        return Execute(std::move(data));
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
