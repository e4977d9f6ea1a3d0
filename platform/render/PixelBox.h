#pragma once
// A box of whole pixels, for what a frame draws again and where drawing is cut.

namespace Platform {

// Whole pixels from left to right and top to bottom, the far edges outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    bool Overlaps(const PixelBox& other) const {
        return !Empty() && !other.Empty() && left < other.right && other.left < right &&
               top < other.bottom && other.top < bottom;
    }
    bool Contains(const PixelBox& other) const {
        return other.Empty() || (left <= other.left && top <= other.top && right >= other.right &&
                                 bottom >= other.bottom);
    }
    PixelBox Union(const PixelBox& other) const;
    PixelBox Intersect(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

}  // namespace Platform
