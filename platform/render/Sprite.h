#pragma once
// A sprite: a region of an image with slicing borders, a pivot and a pixel density. Loaded
// by address (SpriteAssets) or made in code; the GPU side is made on demand by a
// TextureCache, so sprites themselves never touch a back end.

#include <memory>
#include <string>

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

namespace Platform {

// Pixels from each edge that a sliced image keeps unscaled.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Image> image;
    RectF rect;  // in image pixels, top-left origin; the whole image when made by FromImage
    SpriteBorder border;
    float pivotX = 0.5f;  // 0..1 across the rect, 0 at the left
    float pivotY = 0.5f;  // 0..1 up the rect, 0 at the bottom
    float pixelsPerUnit = 100.0f;

    float Width() const { return rect.width; }
    float Height() const { return rect.height; }

    static std::shared_ptr<Sprite> FromImage(std::string name, Image image,
                                             SpriteBorder border = {});
};

}  // namespace Platform
