#include "platform/render/TextureCache.h"

namespace Platform {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) store_->DestroyTexture(entry.texture);
}

TextureId TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image || image->Empty()) return {};
    auto found = entries_.find(image.get());
    if (found != entries_.end()) {
        // The same address may now hold a new image: only a live owner counts as a match.
        // The entry's pointer is its key, so being alive is enough, and asking costs no lock.
        if (!found->second.image.expired()) return found->second.texture;
        store_->DestroyTexture(found->second.texture);
        entries_.erase(found);
    }
    const TextureId texture = store_->CreateTextureSharing(image);
    if (texture.IsValid()) entries_.emplace(image.get(), Entry{image, texture});
    return texture;
}

void TextureCache::Trim() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            store_->DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
