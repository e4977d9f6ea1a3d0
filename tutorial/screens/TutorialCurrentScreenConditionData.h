/*
 * Carries the key that TutorialCurrentScreenCondition compares with the current screen's key.
 */
#pragma once

#include "core/keys/ScreenKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Holds while the named screen is the current one.
class TutorialCurrentScreenConditionData : public BaseTutorialConditionData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialCurrentScreenConditionData,
                "ZazeZode.Modules.Tutorial")

public:
    Core::ScreenKey ScreenKey;

    void VisitFields(Platform::JsonFields& fields) override {
        // Visits the base record's fields before this class's own; an override that skipped the
        // call would drop them.
        BaseTutorialConditionData::VisitFields(fields);
        fields("ScreenKey", ScreenKey);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
