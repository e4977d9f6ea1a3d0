#include "platform/canvas/SpriteBinding.h"

#include "platform/assets/AssetManager.h"

namespace Platform {

void SpriteBinding::SetReference(AssetReference reference, AssetManager* assets) {
    Release();
    reference_ = std::move(reference);
    useAssigned_ = false;
    assigned_.reset();
    EnsureLoading(assets);
}

void SpriteBinding::EnsureLoading(AssetManager* assets) {
    if (loadStarted_ || useAssigned_ || assets == nullptr) return;
    loadStarted_ = true;
    if (reference_.IsSet()) handle_ = assets->LoadAsync<Sprite>(reference_);
}

const std::shared_ptr<const Sprite>& SpriteBinding::Get() const {
    if (useAssigned_) return assigned_;
    if (!loaded_) loaded_ = handle_.Result();
    return loaded_;
}

TextureId SpriteBinding::TextureIn(TextureCache& cache) const {
    const std::shared_ptr<const Sprite>& sprite = Get();
    static const std::shared_ptr<const Image> none;
    return cache.Get(sprite ? sprite->image : none, texture_);
}

void SpriteBinding::Set(std::shared_ptr<const Sprite> sprite) {
    assigned_ = std::move(sprite);
    useAssigned_ = true;
}

void SpriteBinding::Release() {
    handle_.Release();
    handle_ = {};
    loaded_.reset();
    loadStarted_ = false;
}

}  // namespace Platform
