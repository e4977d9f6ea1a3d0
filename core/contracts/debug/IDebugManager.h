#pragma once

#include "core/contracts/app/IManager.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// Whether the debug menu exists. Every SetDebugState is announced once, with the new value,
// also when it does not change it.
class IDebugManager : public IManager {
public:
    virtual Platform::Observable<bool> OnStateChanged() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetDebugState(bool enabled) = 0;
};

}  // namespace ZazeZode::Core
