#pragma once

#include <memory>

#include "core/contracts/economy/IReward.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial::Economy {

// Grants a reward once.
class TutorialAddRewardTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Economy", TutorialAddRewardTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    std::shared_ptr<Adapters::Modules::Economy::IReward> Reward;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("Reward", Reward);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Economy
