#pragma once

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"
#include "tutorial/engine/ITutorialTask.h"
#include "tutorial/engine/TutorialRegistry.h"

namespace ZazeZode::Modules::Tutorial {

// The task classes of the framework and the game, one instance each. Every class is added
// before Init; the module adds the framework's, the game its own.
class TutorialTaskFactory {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialTaskFactory, "ZazeZode.Modules.Tutorial")

public:
    template <class TTask>
    void Add() {
        registry_.template Add<TTask>();
    }

    // Makes the instances and keeps the resolver; the tasks are injected when handed out.
    void Init(Platform::IObjectResolver& resolver) { registry_.Build(resolver, false); }

    // The task that serves the record, injected again; null when no task accepts it.
    std::shared_ptr<ITutorialTask> GetTutorialTask(const BaseTutorialTaskData& data) const;

    const std::vector<std::shared_ptr<ITutorialTask>>& Tasks() const {
        return registry_.Instances();
    }

private:
    TutorialRegistry<ITutorialTask, BaseTutorialTaskData> registry_;
};

}  // namespace ZazeZode::Modules::Tutorial
