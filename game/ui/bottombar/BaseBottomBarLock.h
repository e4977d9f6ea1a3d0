#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::UI::BottomBar {

// What keeps a bottom bar button shut. An emission of OnStateChanged means IsLocked may have
// changed; its value is not read.
class BaseBottomBarLock : public Platform::Component {
public:
    virtual bool IsLocked() const = 0;
    virtual Platform::Observable<bool> OnStateChanged() const { return onStateChanged_; }
    virtual void Init() = 0;

protected:
    Platform::Subject<bool> onStateChanged_;
};

}  // namespace Tarnwell::UI::BottomBar
