#pragma once

#include "core/contracts/app/IManager.h"

namespace ZazeZode::Core {

// The tutorial service as the rest of the game sees it. So far only the signal that something
// a tutorial's start conditions may depend on has changed; the tutorial then checks again
// which step to run.
class ITutorialManager : public IManager {
public:
    virtual void AddConditionParams() = 0;
};

}  // namespace ZazeZode::Core
