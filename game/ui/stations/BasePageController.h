#pragma once

#include "platform/engine/Component.h"

namespace Tarnwell::Game::UI::Stations {

// One page of the stations screen: made once with the screen's view, built at every Show and
// emptied at Hide.
class BasePageController : public Platform::Component {
public:
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Tarnwell::Game::UI::Stations
