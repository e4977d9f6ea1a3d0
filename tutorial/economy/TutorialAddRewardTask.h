#pragma once

#include <memory>

#include "core/contracts/economy/IRewardsManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/economy/TutorialAddRewardTaskData.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace ZazeZode::Modules::Tutorial::Economy {

// Starts granting the reward and ends at once, without waiting for the grant or reading its
// result. Replayed, it grants nothing. A record without a reward fails the step.
class TutorialAddRewardTask final : public BaseTutorialTask<TutorialAddRewardTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Economy", TutorialAddRewardTask,
                "ZazeZode.Modules.Tutorial")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        rewardsManager_ = resolver.Resolve<Adapters::Modules::Economy::IRewardsManager>();
    }

protected:
    Platform::Task<Result> Execute(std::shared_ptr<const TutorialAddRewardTaskData> data) override;
    Platform::Task<Result> SkipExecute(std::shared_ptr<const TutorialAddRewardTaskData>) override {
        return Done();
    }

private:
    std::shared_ptr<Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
};

}  // namespace ZazeZode::Modules::Tutorial::Economy
