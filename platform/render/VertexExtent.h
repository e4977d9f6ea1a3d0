#pragma once
// The box a run of vertices spans, for the draw steps that skip or damage by a mesh's place.

#include <algorithm>
#include <cstdint>

#include "platform/render/Geometry.h"

namespace Platform {

// The least and greatest x and y, kept as they are: a width taken from them and added back
// may round off the right edge.
struct VertexExtent {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    RectF Rect() const { return RectF{left, top, right - left, bottom - top}; }
};

// At least one vertex.
inline VertexExtent ExtentOf(const Vertex* vertices, std::uint32_t count) {
    VertexExtent extent{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (std::uint32_t i = 1; i < count; ++i) {
        extent.left = std::min(extent.left, vertices[i].x);
        extent.right = std::max(extent.right, vertices[i].x);
        extent.top = std::min(extent.top, vertices[i].y);
        extent.bottom = std::max(extent.bottom, vertices[i].y);
    }
    return extent;
}

}  // namespace Platform
