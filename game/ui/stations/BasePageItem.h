#pragma once

#include "platform/engine/Component.h"

namespace Tarnwell::Game::UI::Stations {

// A row of a page; the page disposes of it before giving it back to its pool.
class BasePageItem : public Platform::Component {
public:
    virtual void Dispose() {}
};

}  // namespace Tarnwell::Game::UI::Stations
