#include "tutorial/economy/TutorialAddRewardTask.h"

#include "platform/async/Forget.h"

namespace ZazeZode::Modules::Tutorial::Economy {

Platform::Task<TutorialAddRewardTask::Result> TutorialAddRewardTask::Execute(
    std::shared_ptr<const TutorialAddRewardTaskData> data) {
    if (!data->Reward) co_return Result::Failure(-1, "The step " + data->Title + " has no reward");
    Platform::Forget(rewardsManager_->TakeReward(data->Reward));
    co_return Result();
}

}  // namespace ZazeZode::Modules::Tutorial::Economy
