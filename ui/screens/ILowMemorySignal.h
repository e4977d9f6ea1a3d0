#pragma once

#include "platform/reactive/Observable.h"

namespace ZazeZode::UI {

// The platform's report that memory runs low, registered by the program when its platform
// has one; the screen system then releases the screens it can load again.
class ILowMemorySignal {
public:
    virtual ~ILowMemorySignal() = default;

    virtual Platform::Observable<void> OnLowMemory() const = 0;
};

}  // namespace ZazeZode::UI
