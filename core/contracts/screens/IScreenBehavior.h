#pragma once

#include "platform/async/Task.h"

namespace ZazeZode::Core {

// A widget of a screen that takes part in every show: Init while the screen shows,
// PostInit once all behaviours have run Init.
class IScreenBehavior {
public:
    virtual ~IScreenBehavior() = default;

    virtual Platform::Task<> Init() = 0;
    virtual void PostInit() {}
};

}  // namespace ZazeZode::Core
