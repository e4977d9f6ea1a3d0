#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseTutorialPerson.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A character drawn as the image its view carries.
class ImageTutorialPerson final : public BaseTutorialPerson {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", ImageTutorialPerson,
                "ZazeZode.Modules.Tutorial")
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
