#pragma once

#include <memory>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTask.h"
#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/WaitForConditionTaskData.h"

namespace ZazeZode::Modules::Tutorial {

// Pairs each condition with its class once, then checks them every frame, in list order,
// until all hold. A condition that no class serves fails the step. Replayed, it ends at once.
class WaitForConditionTask final : public BaseTutorialTask<WaitForConditionTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", WaitForConditionTask, "ZazeZode.Modules.Tutorial")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        conditionFactory_ = resolver.Resolve<TutorialConditionFactory>();
    }

protected:
    Platform::Task<Result> Execute(std::shared_ptr<const WaitForConditionTaskData> data) override;
    Platform::Task<Result> SkipExecute(std::shared_ptr<const WaitForConditionTaskData>) override {
        return Done();
    }

private:
    std::shared_ptr<const TutorialConditionFactory> conditionFactory_;
};

}  // namespace ZazeZode::Modules::Tutorial
