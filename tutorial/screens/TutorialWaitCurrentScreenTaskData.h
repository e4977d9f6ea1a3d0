#pragma once

#include "core/keys/ScreenKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Waits until the named screen is current and shown.
class TutorialWaitCurrentScreenTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialWaitCurrentScreenTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    Core::ScreenKey ScreenKey;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("ScreenKey", ScreenKey);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
