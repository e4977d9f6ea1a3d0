/*
 * Carries the conditions a waiting step needs fulfilled, added to the common step fields.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial {

// Waits until all its conditions hold.
class WaitForConditionTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", WaitForConditionTaskData, "ZazeZode.Modules.Tutorial")

public:
    // One list can mix kinds of condition; a null entry makes the step fail rather than being
    // passed over.
    std::vector<std::shared_ptr<BaseTutorialConditionData>> Conditions;

    void VisitFields(Platform::JsonFields& fields) override {
        // Keeps the common step fields in the data, which this override would otherwise leave out.
        BaseTutorialTaskData::VisitFields(fields);
        fields("Conditions", Conditions);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
