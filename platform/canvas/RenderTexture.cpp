#include "platform/canvas/RenderTexture.h"

namespace Platform {

std::shared_ptr<RenderTexture> RenderTexture::Create(ITextureStore& store, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const TextureId id = store.CreateRenderTexture(width, height);
    if (!id.IsValid()) return nullptr;
    return std::make_shared<RenderTexture>(CreateKey{}, store, id, width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::shared_ptr<ITextureStore> store,
                                                     int width, int height) {
    std::shared_ptr<RenderTexture> texture = store ? Create(*store, width, height) : nullptr;
    if (texture) texture->keptStore_ = std::move(store);
    return texture;
}

RenderTexture::RenderTexture(CreateKey, ITextureStore& store, TextureId id, int width, int height)
    : store_(&store), id_(id), width_(width), height_(height) {}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    if (!id_.IsValid()) return;
    store_->DestroyTexture(id_);
    id_ = TextureId{};
}

}  // namespace Platform
