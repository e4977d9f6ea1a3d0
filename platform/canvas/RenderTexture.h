#pragma once
// A texture that cameras draw into and raw images show, made in a texture store and
// destroyed with the last owner (or released before). It must not outlive the store, unless it
// keeps the store alive (the program's scenes make theirs in a store that lets go of the render
// back end before the back end goes).

#include <memory>

#include "platform/render/ITextureStore.h"

namespace Platform {

class RenderTexture {
    struct CreateKey {};

public:
    // Null when the size is not positive or the store makes no render textures.
    static std::shared_ptr<RenderTexture> Create(ITextureStore& store, int width, int height);
    // The same, keeping the store alive as long as the texture.
    static std::shared_ptr<RenderTexture> Create(std::shared_ptr<ITextureStore> store, int width,
                                                 int height);
    RenderTexture(CreateKey, ITextureStore& store, TextureId id, int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Invalid once released.
    TextureId Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Frees the store's texture now, while others may still hold this object: cameras then
    // draw into nothing and raw images show nothing. Releasing twice does nothing.
    void Release();

private:
    ITextureStore* store_;
    std::shared_ptr<ITextureStore> keptStore_;
    TextureId id_;
    int width_;
    int height_;
};

}  // namespace Platform
