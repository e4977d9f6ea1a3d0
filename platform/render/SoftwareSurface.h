#pragma once
// A headless render target: an RGBA surface in memory with SDL's software renderer on it.
// Needs no display and no video subsystem, so tests and headless runs draw exactly what a
// window would, and every frame can be read back. No vsync, no events.

#include <memory>
#include <string>

#include "platform/render/ISdlRenderTarget.h"

struct SDL_Surface;

namespace Platform {

class SoftwareSurface final : public ISdlRenderTarget {
    // Keeps construction to Create while still allowing std::make_unique.
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    // Empty with an error text when the size is not positive or SDL refuses.
    static std::unique_ptr<SoftwareSurface> Create(int width, int height, std::string& error);
    SoftwareSurface(Passkey, SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);
    ~SoftwareSurface() override;
    SoftwareSurface(const SoftwareSurface&) = delete;
    SoftwareSurface& operator=(const SoftwareSurface&) = delete;

    SDL_Renderer* Renderer() const override { return renderer_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool KeepsPixelsAfterPresent() const override { return true; }
    SDL_Surface* Surface() const override { return surface_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    int width_;
    int height_;
};

}  // namespace Platform
