#pragma once
// What SdlRenderBackend draws into: something that owns an SDL_Renderer.

struct SDL_Renderer;

namespace Platform {

class ISdlRenderTarget {
public:
    virtual ~ISdlRenderTarget() = default;

    virtual SDL_Renderer* Renderer() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // True when the pixels can still be read after presenting (a surface, not a window).
    virtual bool KeepsPixelsAfterPresent() const = 0;
};

}  // namespace Platform
