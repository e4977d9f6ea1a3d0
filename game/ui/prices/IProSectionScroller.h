#pragma once

namespace Tarnwell::Game::UI {

// What the subscription button asks of the store on screen, which stands above it: bring the
// section that sells the subscription into view.
class IProSectionScroller {
public:
    virtual ~IProSectionScroller() = default;
    virtual void ScrollToPro(float duration) = 0;
};

}  // namespace Tarnwell::Game::UI
