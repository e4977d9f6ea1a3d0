#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IPrice.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace ZazeZode::Modules::Tutorial::Economy {

// Holds while the prices can all be paid (CanSpend) or while one cannot (not CanSpend).
class TutorialPriceConditionData : public BaseTutorialConditionData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Economy", TutorialPriceConditionData,
                "ZazeZode.Modules.Tutorial")

public:
    bool CanSpend = true;
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IPrice>> Prices;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialConditionData::VisitFields(fields);
        fields("CanSpend", CanSpend);
        fields("Prices", Prices);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Economy
