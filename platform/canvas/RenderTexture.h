#pragma once
// A texture that cameras draw into and raw images show, made in a texture store and
// destroyed with the last owner. It must not outlive the store (the render back end), which
// the program guarantees by letting its scenes go before the back end.

#include <memory>

#include "platform/render/ITextureStore.h"

namespace Platform {

class RenderTexture {
    struct CreateKey {};

public:
    // Null when the size is not positive or the store makes no render textures.
    static std::shared_ptr<RenderTexture> Create(ITextureStore& store, int width, int height);
    RenderTexture(CreateKey, ITextureStore& store, TextureId id, int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    TextureId Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    ITextureStore* store_;
    TextureId id_;
    int width_;
    int height_;
};

}  // namespace Platform
