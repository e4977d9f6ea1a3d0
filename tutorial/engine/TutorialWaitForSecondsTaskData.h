/*
 * Carries the wait length of one step, on top of the fields common to step records.
 */
#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial {

// Waits a time of the scaled game clock.
class TutorialWaitForSecondsTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialWaitForSecondsTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    float SecondsToWait = 0.0f;

    void VisitFields(Platform::JsonFields& fields) override {
        // This override replaces the base's, so without the call the common fields would be
        // neither read nor written.
        BaseTutorialTaskData::VisitFields(fields);
        fields("SecondsToWait", SecondsToWait);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
