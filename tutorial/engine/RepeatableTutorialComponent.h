#pragma once

#include <string>

#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

// Marks a tutorial that finishing its steps does not complete: it may run again, from its
// first step, until its skip conditions hold.
class RepeatableTutorialComponent : public TutorialComponent {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", RepeatableTutorialComponent,
                "ZazeZode.Modules.Tutorial")

public:
    std::string Title() const override { return "Повтор, пока не выполнены условия скипа"; }
};

}  // namespace ZazeZode::Modules::Tutorial
