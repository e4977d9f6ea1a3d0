#pragma once
// What SdlRenderBackend draws into: something that owns an SDL_Renderer.

#include <vector>

#include "platform/render/DisplayMode.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform {

class ISdlRenderTarget {
public:
    virtual ~ISdlRenderTarget() = default;

    virtual SDL_Renderer* Renderer() const = 0;
    // Before each frame is drawn, after the frame's events were read.
    virtual void BeginFrame() {}
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // True when the pixels can still be read after presenting (a surface, not a window).
    virtual bool KeepsPixelsAfterPresent() const = 0;
    // The RGBA32 pixels the renderer draws into when they live in memory, so a back end may
    // fill them itself; null for a window.
    virtual SDL_Surface* Surface() const { return nullptr; }
    // The display it shows on; a surface has none and reports its own size at 60 Hz.
    virtual DisplayMode CurrentDisplayMode() const { return DisplayMode{Width(), Height(), {}}; }
    virtual std::vector<DisplayMode> DisplayModes() const { return {CurrentDisplayMode()}; }
};

}  // namespace Platform
