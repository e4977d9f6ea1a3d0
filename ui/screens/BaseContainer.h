#pragma once

#include "platform/engine/Component.h"

namespace ZazeZode::UI {

// A sub-view of a screen; the screen calls these on it as it sets up, shows and hides.
class BaseContainer : public Platform::Component {
public:
    virtual void Init() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace ZazeZode::UI
