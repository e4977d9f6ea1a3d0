#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IPrice.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial::Economy {

// Waits until the prices can all be paid.
class TutorialWaitForPriceTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Economy", TutorialWaitForPriceTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IPrice>> Prices;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("Prices", Prices);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Economy
