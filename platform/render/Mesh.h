#pragma once
// Triangles built on the CPU before drawing: an image's quads (simple, sliced, tiled or
// filled), which a component may recolour vertex by vertex before they go into a draw list.

#include <cstdint>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/TextureId.h"

namespace Platform {

struct Mesh {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight,
                 const Vertex& bottomLeft) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomLeft});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

}  // namespace Platform
