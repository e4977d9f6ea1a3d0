#pragma once
// Textures for images on the CPU side (sprites, generated art): made on first use in one
// store and kept while the image lives. Trim destroys the textures of images that are gone;
// the owner calls it once a frame or so.

#include <memory>
#include <unordered_map>

#include "platform/render/ITextureStore.h"

namespace Platform {

class TextureCache {
public:
    explicit TextureCache(ITextureStore& store) : store_(&store) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Invalid for a null or empty image.
    TextureId Get(const std::shared_ptr<const Image>& image);
    void Trim();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        TextureId texture;
    };
    ITextureStore* store_;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace Platform
