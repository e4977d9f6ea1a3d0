#pragma once

#include "platform/reactive/CompositeDisposable.h"

namespace ZazeZode::UI {

// The two holders of a screen's subscriptions: Disp ends when the screen starts hiding,
// PostDisp when hiding is complete. Both stay usable after being emptied.
class ScreenDisposables {
public:
    Platform::CompositeDisposable& Disp() { return disp_; }
    Platform::CompositeDisposable& PostDisp() { return postDisp_; }

    void OnScreenStartHide() { disp_.Clear(); }
    void OnScreenHidden() { postDisp_.Clear(); }
    void ClearAll() {
        disp_.Clear();
        postDisp_.Clear();
    }

private:
    Platform::CompositeDisposable disp_;
    Platform::CompositeDisposable postDisp_;
};

}  // namespace ZazeZode::UI
