/*
 * Carries what a close step needs: the key of the screen and the Fast flag, both passed on to the
 * screen system's CloseScreen.
 */
#pragma once

#include "core/keys/ScreenKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Closes a screen.
class TutorialCloseScreenTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialCloseScreenTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    Core::ScreenKey ScreenToClose;
    bool Fast = false;

    void VisitFields(Platform::JsonFields& fields) override {
        // The base record's own fields are visited through this call; without it they would be
        // left out.
        BaseTutorialTaskData::VisitFields(fields);
        fields("ScreenToClose", ScreenToClose);
        fields("Fast", Fast);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
