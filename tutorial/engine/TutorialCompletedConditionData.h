/*
 * Design-data record naming one tutorial by key; TutorialCompletedCondition reads that key and
 * looks up the tutorial's saved record.
 */
#pragma once

#include "core/keys/TutorialKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace ZazeZode::Modules::Tutorial {

// Holds once the named tutorial's saved record is completed.
class TutorialCompletedConditionData : public BaseTutorialConditionData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialCompletedConditionData,
                "ZazeZode.Modules.Tutorial")

public:
    Core::TutorialKey TutorialKey;

    void VisitFields(Platform::JsonFields& fields) override {
        // Keep the base call: without it the fields of the shared base record would not be
        // visited.
        BaseTutorialConditionData::VisitFields(fields);
        fields("TutorialKey", TutorialKey);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
