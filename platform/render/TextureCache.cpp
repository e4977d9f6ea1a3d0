#include "platform/render/TextureCache.h"

#include <atomic>

namespace Platform {

namespace {

std::uint64_t NextCacheSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TextureCache::TextureCache(ITextureStore& store) : store_(&store), serial_(NextCacheSerial()) {}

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

TextureId TextureCache::Get(const std::shared_ptr<const Image>& image, Ticket& ticket) {
    if (image && ticket.cache_ == serial_ && ticket.key_ == image.get() &&
        !ticket.image_.owner_before(image) && !image.owner_before(ticket.image_)) {
        return ticket.texture_;
    }
    const TextureId texture = Get(image);
    ticket = Ticket{};
    if (texture.IsValid()) {
        ticket.cache_ = serial_;
        ticket.key_ = image.get();
        ticket.image_ = image;
        ticket.texture_ = texture;
    }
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
