#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "tutorial/engine/ITutorialTask.h"

namespace ZazeZode::Modules::Tutorial {

// A task over one record class: Execute runs the step, SkipExecute its replay form (what a
// step already recorded as done does when an interrupted tutorial is resumed).
template <class TaskData>
class BaseTutorialTask : public ITutorialTask {
    static_assert(std::is_base_of_v<BaseTutorialTaskData, TaskData>, "a task serves a step record");

public:
    using Data = TaskData;
    using Result = Common::Utils::AsyncResult<>;

    bool IsCompatible(const BaseTutorialTaskData& data) const override {
        return dynamic_cast<const TaskData*>(&data) != nullptr;
    }

    // A record of another class completes at once, running nothing.
    Platform::Task<Result> Execute(std::shared_ptr<const BaseTutorialTaskData> data,
                                   bool withSkip) override {
        std::shared_ptr<const TaskData> typed =
            std::dynamic_pointer_cast<const TaskData>(std::move(data));
        if (!typed) return Done();
        return withSkip ? SkipExecute(std::move(typed)) : Execute(std::move(typed));
    }

protected:
    virtual Platform::Task<Result> Execute(std::shared_ptr<const TaskData> data) = 0;
    virtual Platform::Task<Result> SkipExecute(std::shared_ptr<const TaskData> data) = 0;

    static Platform::Task<Result> Done() { co_return Result(); }
};

}  // namespace ZazeZode::Modules::Tutorial
