#pragma once
// Fills triangles into RGBA32 pixels on the CPU: nearest texels from a texture (or none),
// modulated by the vertex colours, blended over what is there as BlendRow blends. A pixel is
// drawn when its centre lies inside; a centre on an edge belongs to the triangle on whose top
// or left side it lies, so triangles that share an edge draw each pixel once. What a pixel
// gets depends only on the triangle and the pixel, never on the box the drawing is cut to:
// drawing in parts gives the pixels drawing at once gives.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/PixelBox.h"

namespace Platform {

// Where the triangles go: rows of pixels, cut to the box.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int stride = 0;  // pixels from one row to the next
    PixelBox clip;   // inside the pixels
};

// The columns [first, end) of a texel row outside which every texel has no alpha.
struct TexelSpan {
    std::uint16_t first = 0;
    std::uint16_t end = 0;
};

// A row's span for each of the rows of width x height pixels; none for rows wider than a
// span reaches.
std::vector<TexelSpan> ShownTexels(const std::uint32_t* pixels, int width, int height);

// A texture's pixels, row after row; optionally (height of them) the spans of its rows, and
// the same pixels tinted by a colour as TintRow tints them, for triangles of that colour.
struct Texels {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    const TexelSpan* shown = nullptr;
    const std::uint32_t* tinted = nullptr;
    Color tint;
};

class TriangleRasterizer {
public:
    // Draws the triangles the indices name, three a triangle (a rest of one or two is left
    // out), textured when texels is given. Every index must be below vertexCount.
    void Draw(const PixelTarget& target, const Vertex* vertices, std::uint32_t vertexCount,
              const std::uint32_t* indices, std::uint32_t indexCount, const Texels* texels);

private:
    struct Point {
        std::int64_t x;
        std::int64_t y;
    };
    struct Shading;
    void Triangle(const PixelTarget& target, std::uint32_t i0, std::uint32_t i1, std::uint32_t i2,
                  const Vertex* vertices, const Texels* texels);
    // The two triangles of an upright rect (i0 i1 i2, i0 i2 i3) as one run of rows, when every
    // pixel gets from it what it gets from its own triangle; false (nothing drawn) otherwise.
    bool Rect(const PixelTarget& target, const std::uint32_t* indices, const Vertex* vertices,
              const Texels* texels);
    // Fills rows top to bottom, the columns of each cut by cut(row, first, end).
    template <class Cut>
    void Rows(const PixelTarget& target, const Shading& shading, const Texels* texels,
              std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom,
              Cut&& cut);

    // For each texel column from low to high + 1, how many of the count pixels the span's
    // columns_ start with lie before it: below it, or mirrored, at or above it.
    void LeadingColumns(int count, int low, int high, bool mirrored);

    // What columns_ (and leading_) were last made for: the texel columns' plane, the span's
    // first pixel from the triangle's and its width, the last column, whether rows have
    // spans; the lowest and highest column, whether they run one by one and whether leading_
    // is made for them.
    struct StraightColumns {
        float at;
        float step;
        std::int64_t from;
        std::int64_t count;
        float last;
        bool spans;
        int low = 0;
        int high = 0;
        bool inPlace = false;
        bool leading = false;

        bool Same(const StraightColumns& o) const {
            return at == o.at && step == o.step && from == o.from && count == o.count &&
                   last == o.last && spans == o.spans;
        }
    };
    std::optional<StraightColumns> made_;

    // The vertices in fixed point (a mark for one out of reach); the source pixels of the
    // span being blended.
    std::vector<Point> points_;
    // The texel columns and rows of the span's pixels.
    std::vector<int> columns_;
    std::vector<int> rows_;
    std::vector<int> leading_;
    std::vector<std::uint32_t> row_;
};

}  // namespace Platform
