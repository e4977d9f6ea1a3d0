#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>

#include <cassert>

#include "platform/log/Log.h"

namespace Platform {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<ISdlRenderTarget> target)
    : target_(std::move(target)) {
    assert(target_ && target_->Renderer() && "SdlRenderBackend needs a target with a renderer");
}

void SdlRenderBackend::BeginFrame() {
    SDL_Renderer* renderer = target_->Renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    // A window's back buffer holds garbage after present; start every frame from opaque black.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void SdlRenderBackend::Submit(const DrawList& list) {
    SDL_Renderer* renderer = target_->Renderer();
    for (const DrawCommand& command : list.Commands()) {
        std::visit(Overloaded{[renderer](const ClearCommand& clear) {
                       SDL_SetRenderDrawColor(renderer, clear.color.r, clear.color.g, clear.color.b,
                                              clear.color.a);
                       SDL_RenderClear(renderer);
                   }},
                   command);
    }
}

void SdlRenderBackend::Present() {
    if (capture_ && !target_->KeepsPixelsAfterPresent()) {
        captured_ = ReadPixels();
    }
    SDL_RenderPresent(target_->Renderer());
    presented_ = true;
}

std::optional<Image> SdlRenderBackend::ReadLastFrame() {
    if (!presented_) {
        return std::nullopt;
    }
    if (target_->KeepsPixelsAfterPresent()) {
        return ReadPixels();
    }
    return captured_;
}

std::optional<Image> SdlRenderBackend::ReadPixels() const {
    Image image(target_->Width(), target_->Height());
    if (image.Empty()) {
        return std::nullopt;
    }
    // RGBA32 names the byte order in memory, which is the order Image keeps.
    if (SDL_RenderReadPixels(target_->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             image.Pixels().data(), image.Pitch()) != 0) {
        Log::Error(LogTag("SdlRenderBackend") + "Cannot read the frame back: " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace Platform
