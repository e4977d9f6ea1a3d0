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

std::shared_ptr<const Sprite> SpriteBinding::Get() const {
    if (useAssigned_) return assigned_;
    return handle_.Result();
}

void SpriteBinding::Set(std::shared_ptr<const Sprite> sprite) {
    assigned_ = std::move(sprite);
    useAssigned_ = true;
}

void SpriteBinding::Release() {
    handle_.Release();
    handle_ = {};
    loadStarted_ = false;
}

}  // namespace Platform
