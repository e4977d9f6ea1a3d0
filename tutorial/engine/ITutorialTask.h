#pragma once

#include <memory>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial {

// The class that runs one kind of step record. One object serves every step of its records;
// the task registry hands it out, injecting its dependencies again each time.
class ITutorialTask {
public:
    virtual ~ITutorialTask() = default;

    // The record is of this task's record class, or of a class derived from it.
    virtual bool IsCompatible(const BaseTutorialTaskData& data) const = 0;
    // Completes when the step is done; a failure ends the tutorial's run. withSkip: the saved
    // progress already holds the step, so its replay form runs.
    virtual Platform::Task<Common::Utils::AsyncResult<>> Execute(
        std::shared_ptr<const BaseTutorialTaskData> data, bool withSkip) = 0;
    virtual void Inject(Platform::IObjectResolver& /*resolver*/) {}
};

}  // namespace ZazeZode::Modules::Tutorial
