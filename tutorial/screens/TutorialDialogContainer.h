#pragma once

#include <string>

#include "core/keys/TutorialPersonKey.h"
#include "platform/json/JsonFields.h"
#include "tutorial/screens/DialogPositionType.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// One dialog of an overlay step: the text's term, where its box sits, who speaks.
struct TutorialDialogContainer {
    std::string LocalizationKey;
    Screens::DialogPositionType DialogPositionType = Screens::DialogPositionType::Bottom;
    Core::TutorialPersonKey TutorialPerson;

    void VisitFields(Platform::JsonFields& fields) {
        fields("LocalizationKey", LocalizationKey);
        fields("DialogPositionType", DialogPositionType);
        fields("TutorialPerson", TutorialPerson);
    }
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
