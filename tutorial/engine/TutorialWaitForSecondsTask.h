#pragma once

#include <memory>

#include "platform/async/Delay.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"
#include "tutorial/engine/TutorialWaitForSecondsTaskData.h"

namespace ZazeZode::Modules::Tutorial {

// Waits its seconds of scaled game time (standing still while the time scale is 0); even no
// time ends only at a following frame. Replayed, it ends at once.
class TutorialWaitForSecondsTask final : public BaseTutorialTask<TutorialWaitForSecondsTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialWaitForSecondsTask,
                "ZazeZode.Modules.Tutorial")

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const TutorialWaitForSecondsTaskData> data) override {
        co_await Platform::Delay(data->SecondsToWait, Platform::TimeKind::Scaled);
        co_return Result();
    }
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const TutorialWaitForSecondsTaskData>) override {
        return Done();
    }
};

}  // namespace ZazeZode::Modules::Tutorial
