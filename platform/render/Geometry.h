#pragma once
// Plain geometry of the draw commands: rectangles and vertices in target pixels, x to the
// right and y down, the origin at the target's top-left corner.

#include <algorithm>
#include <cstdint>

#include "platform/render/Color.h"

namespace Platform {

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool IsEmpty() const { return !(width > 0.0f) || !(height > 0.0f); }
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < Right() && py < Bottom();
    }
    // Empty (zero size) when they do not overlap.
    RectF Intersect(const RectF& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float right = std::min(Right(), other.Right());
        const float bottom = std::min(Bottom(), other.Bottom());
        if (right <= left || bottom <= top) return RectF{left, top, 0.0f, 0.0f};
        return RectF{left, top, right - left, bottom - top};
    }
    bool operator==(const RectF&) const = default;
};

// u and v run 0..1 across the whole texture.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    Color color;
};

}  // namespace Platform
