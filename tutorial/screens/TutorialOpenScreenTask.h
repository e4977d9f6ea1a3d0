#pragma once

#include <memory>

#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseScreenTutorialTask.h"
#include "tutorial/screens/TutorialOpenScreenTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Shows the screen, then, with WaitForClose, checks every frame until it is no longer shown.
// Replayed, a step that waits for the close shows nothing; another shows its screen again,
// fast. A screen the system cannot show fails the step.
class TutorialOpenScreenTask final : public BaseScreenTutorialTask<TutorialOpenScreenTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialOpenScreenTask,
                "ZazeZode.Modules.Tutorial")

protected:
    Platform::Task<Result> Execute(std::shared_ptr<const TutorialOpenScreenTaskData> data) override;
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const TutorialOpenScreenTaskData> data) override;

private:
    Platform::Task<Result> Show(std::shared_ptr<const TutorialOpenScreenTaskData> data, bool fast,
                                bool waitForClose);
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
