#pragma once

#include <memory>
#include <utility>

#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseScreenTutorialTask.h"
#include "tutorial/screens/TutorialWaitCurrentScreenTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Checks every frame until the current screen has the key and is shown, replayed too. A
// record without a key fails the step.
class TutorialWaitCurrentScreenTask final
    : public BaseScreenTutorialTask<TutorialWaitCurrentScreenTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialWaitCurrentScreenTask,
                "ZazeZode.Modules.Tutorial")

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const TutorialWaitCurrentScreenTaskData> data) override;
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const TutorialWaitCurrentScreenTaskData> data) override {
        return Execute(std::move(data));
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
