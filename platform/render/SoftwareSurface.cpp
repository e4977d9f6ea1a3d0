#include "platform/render/SoftwareSurface.h"

#include <SDL.h>

namespace Platform {

std::unique_ptr<SoftwareSurface> SoftwareSurface::Create(int width, int height,
                                                         std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "surface size must be positive, got " + std::to_string(width) + "x" +
                std::to_string(height);
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot create a surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot create a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SoftwareSurface>(Passkey{}, surface, renderer, width, height);
}

SoftwareSurface::SoftwareSurface(Passkey, SDL_Surface* surface, SDL_Renderer* renderer, int width,
                                 int height)
    : surface_(surface), renderer_(renderer), width_(width), height_(height) {}

SoftwareSurface::~SoftwareSurface() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace Platform
