#pragma once
// Where textures come from: a back end makes them from RGBA8 images (straight alpha) or as
// render targets that draw lists can draw into and then show like any texture.

#include <memory>
#include <optional>

#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

namespace Platform {

struct TextureSize {
    int width = 0;
    int height = 0;
};

class ITextureStore {
public:
    virtual ~ITextureStore() = default;

    // Invalid (value 0) when the image is empty or the back end refuses.
    virtual TextureId CreateTexture(const Image& image) = 0;
    // The same for an image that is never changed and may outlive the call: a store that
    // draws on the CPU reads the pixels where the image keeps them instead of copying them.
    virtual TextureId CreateTextureSharing(std::shared_ptr<const Image> image) {
        return image ? CreateTexture(*image) : TextureId{};
    }
    // Starts fully transparent; invalid when the size is not positive.
    virtual TextureId CreateRenderTexture(int width, int height) = 0;
    // Replaces the pixels of a texture of the same size; false otherwise.
    virtual bool UpdateTexture(TextureId texture, const Image& image) = 0;
    // A texture whose pixels come with its first update, transparent until then: a store
    // that draws on the CPU then makes no blank pixels to copy over. Invalid when the size is
    // not positive.
    virtual TextureId ReserveTexture(int width, int height) {
        return width > 0 && height > 0 ? CreateTexture(Image(width, height)) : TextureId{};
    }
    // UpdateTexture with an image that is never changed afterwards: a store that draws on the
    // CPU keeps it as the texture's pixels instead of copying them.
    virtual bool UpdateTextureTaking(TextureId texture, std::shared_ptr<const Image> image) {
        return image && UpdateTexture(texture, *image);
    }
    // Unknown or already destroyed ids are ignored.
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual std::optional<TextureSize> SizeOf(TextureId texture) const = 0;
    virtual std::size_t TextureCount() const = 0;
};

}  // namespace Platform
