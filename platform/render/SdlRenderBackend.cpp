#include "platform/render/SdlRenderBackend.h"

#include <cassert>
#include <cmath>

#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("SdlRenderBackend");

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Pixels whose centres fall inside the rect, so abutting rects share no pixel.
SDL_Rect PixelRect(const RectF& rect) {
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    const int right = static_cast<int>(std::lround(rect.Right()));
    const int bottom = static_cast<int>(std::lround(rect.Bottom()));
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<ISdlRenderTarget> target)
    : target_(std::move(target)) {
    assert(target_ && target_->Renderer() && "SdlRenderBackend needs a target with a renderer");
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void SdlRenderBackend::BeginFrame() {
    SDL_Renderer* renderer = target_->Renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    clips_.clear();
    targets_.clear();
    // A window's back buffer holds garbage after present; start every frame from opaque black.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void SdlRenderBackend::Submit(const DrawList& list) {
    SDL_Renderer* renderer = target_->Renderer();
    for (const DrawCommand& command : list.Commands()) {
        std::visit(
            Overloaded{[renderer](const ClearCommand& clear) {
                           SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                           SDL_SetRenderDrawColor(renderer, clear.color.r, clear.color.g,
                                                  clear.color.b, clear.color.a);
                           SDL_RenderClear(renderer);
                       },
                       [this](const QuadCommand& quad) { DrawQuad(quad); },
                       [this, &list](const MeshCommand& mesh) { DrawMesh(list, mesh); },
                       [this](const PushClipCommand& clip) {
                           const SDL_Rect rect = PixelRect(clip.rect);
                           clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
                           ApplyClip();
                       },
                       [this](const PopClipCommand&) {
                           if (clips_.empty()) return;  // unbalanced: nothing to undo
                           clips_.pop_back();
                           ApplyClip();
                       },
                       [this](const BeginTargetCommand& begin) { BeginTarget(begin); },
                       [this](const EndTargetCommand&) { EndTarget(); }},
            command);
    }
    if (!targets_.empty() || !clips_.empty()) {
        Log::Warning(kTag + "A draw list left render targets or clips open; closing them");
        while (!targets_.empty()) EndTarget();
        clips_.clear();
        ApplyClip();
    }
}

void SdlRenderBackend::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(target_->Renderer(), nullptr);
    } else {
        SDL_RenderSetClipRect(target_->Renderer(), &clips_.back());
    }
}

void SdlRenderBackend::DrawQuad(const QuadCommand& quad) {
    if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
    SDL_Renderer* renderer = target_->Renderer();
    const SDL_FRect dest{quad.dest.x, quad.dest.y, quad.dest.width, quad.dest.height};
    const Color c = quad.color;
    if (!quad.texture.IsValid()) {
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dest);
        return;
    }
    SDL_Texture* texture = Find(quad.texture);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (quad.source.IsEmpty()) {
        SDL_RenderCopyF(renderer, texture, nullptr, &dest);
        return;
    }
    const SDL_Rect source = PixelRect(quad.source);
    SDL_RenderCopyF(renderer, texture, &source, &dest);
}

void SdlRenderBackend::DrawMesh(const DrawList& list, const MeshCommand& mesh) {
    if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
    SDL_Texture* texture = nullptr;
    if (mesh.texture.IsValid()) {
        texture = Find(mesh.texture);
        if (texture == nullptr) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const Vertex* vertices = list.Vertices().data() + mesh.firstVertex;
    const std::uint32_t* indices = list.Indices().data() + mesh.firstIndex;
    for (std::uint32_t i = 0; i < mesh.indexCount; ++i) {
        if (indices[i] >= mesh.vertexCount) {
            Log::Error(kTag + "A mesh names a vertex it does not have; skipped");
            return;
        }
    }
    static_assert(sizeof(Color) == sizeof(SDL_Color), "vertex colours are read as SDL_Color");
    SDL_RenderGeometryRaw(target_->Renderer(), texture, &vertices->x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex),
                          &vertices->u, sizeof(Vertex), static_cast<int>(mesh.vertexCount), indices,
                          static_cast<int>(mesh.indexCount), sizeof(std::uint32_t));
}

void SdlRenderBackend::BeginTarget(const BeginTargetCommand& command) {
    SDL_Renderer* renderer = target_->Renderer();
    const auto found = textures_.find(command.target.value);
    if (found == textures_.end() || !found->second.isTarget) {
        Log::Error(kTag + "Drawing into something that is not a render texture; drawing on");
        // Keep the pairing with the EndTarget that follows.
        targets_.push_back(TargetFrame{SDL_GetRenderTarget(renderer), clips_});
        return;
    }
    targets_.push_back(TargetFrame{SDL_GetRenderTarget(renderer), std::move(clips_)});
    clips_.clear();
    SDL_SetRenderTarget(renderer, found->second.texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (command.clear) {
        const Color c = *command.clear;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }
}

void SdlRenderBackend::EndTarget() {
    if (targets_.empty()) return;
    TargetFrame frame = std::move(targets_.back());
    targets_.pop_back();
    SDL_SetRenderTarget(target_->Renderer(), frame.previous);
    clips_ = std::move(frame.clips);
    ApplyClip();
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
    SDL_Renderer* renderer = target_->Renderer();
    SDL_Texture* current = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    // RGBA32 names the byte order in memory, which is the order Image keeps.
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                          image.Pixels().data(), image.Pitch());
    SDL_SetRenderTarget(renderer, current);
    if (read != 0) {
        Log::Error(LogTag("SdlRenderBackend") + "Cannot read the frame back: " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

SDL_Texture* SdlRenderBackend::Find(TextureId texture) const {
    const auto found = textures_.find(texture.value);
    return found == textures_.end() ? nullptr : found->second.texture;
}

TextureId SdlRenderBackend::Add(SDL_Texture* texture, int width, int height, bool isTarget) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id{nextTexture_++};
    textures_.emplace(id.value, TextureEntry{texture, width, height, isTarget});
    return id;
}

TextureId SdlRenderBackend::CreateTexture(const Image& image) {
    if (image.Empty()) return {};
    SDL_Texture* texture =
        SDL_CreateTexture(target_->Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          image.Width(), image.Height());
    if (texture == nullptr) {
        Log::Error(kTag + "Cannot create a texture: " + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Pitch());
    return Add(texture, image.Width(), image.Height(), false);
}

TextureId SdlRenderBackend::CreateRenderTexture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SDL_Renderer* renderer = target_->Renderer();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::Error(kTag + "Cannot create a render texture: " + SDL_GetError());
        return {};
    }
    SDL_Texture* current = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, current);
    ApplyClip();
    return Add(texture, width, height, true);
}

bool SdlRenderBackend::UpdateTexture(TextureId texture, const Image& image) {
    const auto found = textures_.find(texture.value);
    if (found == textures_.end() || found->second.isTarget ||
        found->second.width != image.Width() || found->second.height != image.Height()) {
        return false;
    }
    return SDL_UpdateTexture(found->second.texture, nullptr, image.Pixels().data(),
                             image.Pitch()) == 0;
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    const auto found = textures_.find(texture.value);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
}

std::optional<TextureSize> SdlRenderBackend::SizeOf(TextureId texture) const {
    const auto found = textures_.find(texture.value);
    if (found == textures_.end()) return std::nullopt;
    return TextureSize{found->second.width, found->second.height};
}

}  // namespace Platform
