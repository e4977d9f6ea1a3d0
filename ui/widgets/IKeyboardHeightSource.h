#pragma once

#include "platform/reactive/Observable.h"

namespace ZazeZode::UI {

// The on-screen keyboard's height as a share of the screen's, and its changes.
class IKeyboardHeightSource {
public:
    virtual ~IKeyboardHeightSource() = default;

    virtual float HeightRatio() const = 0;
    virtual Platform::Observable<float> OnKeyboardHeightRatioChanged() const = 0;
};

}  // namespace ZazeZode::UI
