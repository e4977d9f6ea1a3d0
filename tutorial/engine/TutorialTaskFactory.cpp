/*
 * Finds the task instance that serves a record and injects it before each hand-out, as long as the
 * registry yields a resolver.
 */
#include "tutorial/engine/TutorialTaskFactory.h"

namespace ZazeZode::Modules::Tutorial {

std::shared_ptr<ITutorialTask> TutorialTaskFactory::GetTutorialTask(
    const BaseTutorialTaskData& data) const {
    std::shared_ptr<ITutorialTask> task = registry_.Find(data);
    if (!task) return nullptr;
    // Without a resolver the task is returned as it stands.
    if (std::shared_ptr<Platform::IObjectResolver> resolver = registry_.Resolver()) {
        task->Inject(*resolver);
    }
    return task;
}

}  // namespace ZazeZode::Modules::Tutorial
