/*
 * Holds the authored settings of a step that opens a screen, and visits them by name after those
 * of the base class.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenParams.h"
#include "core/keys/ScreenKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Opens a screen with its parameter record, and may wait for it to close.
class TutorialOpenScreenTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialOpenScreenTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    Core::ScreenKey ScreenToOpen;
    std::shared_ptr<Core::IScreenParams> ScreenParams;
    // Applies to a normal run; a replayed step that shows its screen passes true whatever this
    // holds.
    bool Fast = false;
    // Also decides the replay: with true, replaying the step opens nothing.
    bool WaitForClose = false;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("ScreenToOpen", ScreenToOpen);
        fields("ScreenParams", ScreenParams);
        fields("Fast", Fast);
        fields("WaitForClose", WaitForClose);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
