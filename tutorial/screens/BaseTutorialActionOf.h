#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"
#include "tutorial/screens/BaseTutorialAction.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A tutorial action of one screen class: CurrentScreen is the TScreen on the same object,
// looked up at first use and kept; a failed lookup is tried again at the next use.
template <class TScreen>
class BaseTutorialActionOf : public BaseTutorialAction {
public:
    TScreen* CurrentScreen() {
        if (!currentScreen_)
            currentScreen_ = Platform::ComponentRef<TScreen>(GetComponent<TScreen>());
        return currentScreen_.Get();
    }

private:
    Platform::ComponentRef<TScreen> currentScreen_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
