#pragma once

#include "platform/engine/Component.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The view of a character beside a dialog of the overlay.
class BaseTutorialPerson : public Platform::Component {
public:
    virtual void Init() {}
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
