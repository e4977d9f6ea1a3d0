#pragma once

#include <memory>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"
#include "tutorial/engine/TutorialCompletedConditionData.h"
#include "tutorial/engine/TutorialState.h"

namespace ZazeZode::Modules::Tutorial {

// True when the tutorial has a saved record that is completed. Unlike the manager's answer, a
// tutorial without a record is not completed and the master switch is not asked.
class TutorialCompletedCondition final
    : public BaseTutorialCondition<TutorialCompletedConditionData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialCompletedCondition,
                "ZazeZode.Modules.Tutorial")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        tutorialState_ = resolver.Resolve<TutorialState>();
    }

protected:
    bool CheckCondition(const TutorialCompletedConditionData& data) const override {
        const TutorialSaveData* record = tutorialState_->GetTutorialSaveData(data.TutorialKey);
        return record != nullptr && record->Completed;
    }

private:
    std::shared_ptr<const TutorialState> tutorialState_;
};

}  // namespace ZazeZode::Modules::Tutorial
