#pragma once
// Textures for images on the CPU side (sprites, generated art): made on first use in one
// store and kept while the image lives. Trim destroys the textures of images that are gone;
// the owner calls it once a frame or so.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/ITextureStore.h"

namespace Platform {

class TextureCache {
public:
    // A texture handed out, kept by the caller to find it again without the lookup: good for
    // the same picture in the same cache, as a live picture's texture is never let go.
    class Ticket {
        friend class TextureCache;
        std::uint64_t cache_ = 0;
        const Image* key_ = nullptr;
        // Holds the picture's control block, so an equal owner is this very picture.
        std::weak_ptr<const Image> image_;
        TextureId texture_;
    };

    explicit TextureCache(ITextureStore& store);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Invalid for a null or empty image.
    TextureId Get(const std::shared_ptr<const Image>& image);
    TextureId Get(const std::shared_ptr<const Image>& image, Ticket& ticket);
    void Trim();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        TextureId texture;
    };
    ITextureStore* store_;
    // Tells this cache's tickets from another's, wherever it stands.
    std::uint64_t serial_;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace Platform
