#include "platform/canvas/RenderTexture.h"

namespace Platform {

std::shared_ptr<RenderTexture> RenderTexture::Create(ITextureStore& store, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const TextureId id = store.CreateRenderTexture(width, height);
    if (!id.IsValid()) return nullptr;
    return std::make_shared<RenderTexture>(CreateKey{}, store, id, width, height);
}

RenderTexture::RenderTexture(CreateKey, ITextureStore& store, TextureId id, int width, int height)
    : store_(&store), id_(id), width_(width), height_(height) {}

RenderTexture::~RenderTexture() {
    store_->DestroyTexture(id_);
}

}  // namespace Platform
