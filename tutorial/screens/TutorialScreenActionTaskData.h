#pragma once

#include <string>
#include <vector>

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"
#include "tutorial/screens/TutorialMethodParameter.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// Calls an action method of a screen's tutorial action component, both named as the action
// registry knows them, with the arguments in parameter order. ShowAgain: a replayed step
// runs in full instead of being passed over.
class TutorialScreenActionTaskData : public BaseTutorialTaskData {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialScreenActionTaskData,
                "ZazeZode.Modules.Tutorial")

public:
    std::string TutorialScreenAction;
    std::string TutorialScreenMethod;
    std::vector<TutorialMethodParameter> TutorialMethodParameters;
    bool ShowAgain = false;

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("TutorialScreenAction", TutorialScreenAction);
        fields("TutorialScreenMethod", TutorialScreenMethod);
        fields("TutorialMethodParameters", TutorialMethodParameters);
        fields("ShowAgain", ShowAgain);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
