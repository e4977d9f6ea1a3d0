// Triangles filled on the CPU: shared edges take each pixel once, a cut drawing gives the
// whole drawing's pixels, and texels are sampled, modulated and blended as quads blend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/PixelRows.h"
#include "platform/render/TriangleRasterizer.h"

namespace Platform {
namespace {

// Serves as width, height and row stride of the canvas, so the pixel at x, y is element y * kSide
// + x.
constexpr int kSide = 40;
constexpr Color kWhite{255, 255, 255, 255};

// Copies the colour's bytes in memory order, so the number itself depends on the machine's byte
// order. Compare packed values with each other or unpack them; don't read channels out of them by
// shifting.
std::uint32_t Pack(Color color) {
    std::uint32_t value = 0;
    std::memcpy(&value, &color, sizeof value);
    return value;
}

// The inverse of Pack. It copies sizeof color bytes out of a 32-bit value, so Color must not grow
// beyond four bytes. The cast to void* marks the raw write over a class object as intended.
Color Unpack(std::uint32_t value) {
    Color color;
    std::memcpy(static_cast<void*>(&color), &value, sizeof color);
    return color;
}

// A square picture to draw on. Drawings add up, since each call blends over the pixels left by the
// one before, but no rasterizer state is carried along, because every Draw makes its own
// rasterizer.
struct Canvas {
    explicit Canvas(Color background) : pixels(kSide * kSide, Pack(background)) {}

    // The clip's right and bottom are exclusive, so the default box covers the whole canvas.
    // Without texels the mesh is filled with its vertex colours alone.
    void Draw(const Mesh& mesh, PixelBox clip = {0, 0, kSide, kSide},
              const Texels* texels = nullptr) {
        TriangleRasterizer rasterizer;
        rasterizer.Draw(PixelTarget{pixels.data(), kSide, clip}, mesh.vertices.data(),
                        static_cast<std::uint32_t>(mesh.vertices.size()), mesh.indices.data(),
                        static_cast<std::uint32_t>(mesh.indices.size()), texels);
    }
    // There is no bounds check: x and y must both lie in 0 to kSide - 1.
    Color At(int x, int y) const { return Unpack(pixels[y * kSide + x]); }

    std::vector<std::uint32_t> pixels;
};

struct Point {
    float x;
    float y;
};

// A convex polygon as a fan of triangles around its first corner.
Mesh Fan(const std::vector<Point>& corners, Color color) {
    Mesh mesh;
    for (const Point& corner : corners) {
        mesh.vertices.push_back(Vertex{corner.x, corner.y, 0, 0, color});
    }
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3, which share the edge from 0 to 2. With
    // fewer than three corners the loop adds no index, and i + 1 on the left avoids the wrap that
    // size() - 1 would have on an empty list.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    return mesh;
}

// How far inside the convex polygon (positive) or outside (negative) a point lies, at most.
float Inside(const std::vector<Point>& corners, float x, float y) {
    // The shoelace sum, twice the signed area; its sign tells which way round the corners are
    // listed. The square from 3,3 to 19,19, listed from its top left by way of the top right,
    // gives 512, twice 16 * 16.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        // The cross product divided by the edge's length is the signed distance from the edge's
        // line. For the edge 3,3 to 19,3 and the point 11,11 that is 16 * 8 / 16 = 8. Two equal
        // corners in a row would make the length zero, so the corners must differ.
        const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A polygon listed the other way round has its crosses negated, so that inside is positive
        // for both. The smallest distance decides, as a point is inside only if it is on the inner
        // side of every edge.
        nearest = std::min(nearest, (area > 0 ? cross : -cross) / length);
    }
    return nearest;
}

// Half-transparent white works as a counter here. A pixel missed keeps the black background, a
// pixel taken once becomes 127, and one taken by two triangles is blended twice and comes out near
// 191.
TEST(TriangleRasterizer, SharedEdgesDrawEachPixelOnce) {
    struct Case {
        std::string name;
        std::vector<Point> corners;
        // Fans around the centre instead of the first corner: many edges meet in one point.
        bool aroundCentre = false;
    };
    // The shapes put edges where a rule for ties is needed. In the first, the diagonal runs from
    // 2.5,2.5 to 22.5,22.5 and so through the centre of pixel 5,5 at 5.5,5.5, which both triangles
    // touch and exactly one may draw.
    const std::vector<Case> cases = {
        {"a square cut on its diagonal through pixel centres",
         {{2.5f, 2.5f}, {22.5f, 2.5f}, {22.5f, 22.5f}, {2.5f, 22.5f}}},
        {"a square on whole pixels", {{3, 3}, {19, 3}, {19, 19}, {3, 19}}},
        {"a rotated quad at fractions",
         {{20.3f, 1.7f}, {37.9f, 18.2f}, {19.6f, 36.4f}, {2.1f, 19.9f}}},
        {"an octagon around a pixel centre",
         {{26.5f, 20.5f},
          {24.5f, 24.5f},
          {20.5f, 26.5f},
          {16.5f, 24.5f},
          {14.5f, 20.5f},
          {16.5f, 16.5f},
          {20.5f, 14.5f},
          {24.5f, 16.5f}},
         true},
    };
    // White at half alpha over opaque black, once: 127 in each colour, 253 in alpha.
    const Color once{127, 127, 127, 253};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        const Color half{255, 255, 255, 128};
        if (c.aroundCentre) {
            // The centre is the mean of the corners. For the octagon it is 20.5,20.5, so eight
            // triangles meet right on the centre of pixel 20,20, and still only one of them may
            // take it.
            float cx = 0;
            float cy = 0;
            for (const Point& p : c.corners) {
                cx += p.x / float(c.corners.size());
                cy += p.y / float(c.corners.size());
            }
            mesh.vertices.push_back(Vertex{cx, cy, 0, 0, half});
            for (const Point& p : c.corners) mesh.vertices.push_back(Vertex{p.x, p.y, 0, 0, half});
            const auto n = static_cast<std::uint32_t>(c.corners.size());
            for (std::uint32_t i = 0; i < n; ++i) {
                // Vertex 0 is the centre and the corners follow from 1. The remainder closes the
                // ring: with eight corners the last triangle is 0, 8, 1.
                mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
            }
        } else {
            mesh = Fan(c.corners, half);
        }
        Canvas canvas(Color{0, 0, 0, 255});
        canvas.Draw(mesh);
        int wrong = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Color got = canvas.At(x, y);
                // A pixel belongs to the shape by its centre, hence the half added to both
                // coordinates.
                const float depth = Inside(c.corners, float(x) + 0.5f, float(y) + 0.5f);
                const bool ok = got == once || (got == Color{0, 0, 0, 255} && depth < 1e-3f);
                // A centre deeper inside than a thousandth must be drawn exactly once. Nearer to
                // an edge the background is accepted too, because the distance is rounded and the
                // tie may go to the outside.
                const bool seam = depth > 1e-3f && got != once;
                // The count rises only for a wrong pixel, as && stops before it otherwise. Five
                // are reported for each shape, while the total still goes to the check after the
                // loops.
                if ((!ok || seam) && ++wrong <= 5) {
                    ADD_FAILURE() << "at " << x << "," << y << ": " << got.ToHex();
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    // Corners on pixel centres: the top and left edges' centres are in, the others out.
    Canvas square(Color{0, 0, 0, 255});
    // Centres from 2.5 to 22.5 would be 21 each way if both ends counted. With the right and
    // bottom edges left out, columns and rows 2 to 21 remain, which is 20 * 20 pixels.
    square.Draw(Fan(cases[0].corners, Color{255, 255, 255, 128}));
    int drawn = 0;
    for (const std::uint32_t pixel : square.pixels) drawn += Unpack(pixel) == once;
    EXPECT_EQ(drawn, 20 * 20);
    EXPECT_EQ(square.At(2, 2), once);
    EXPECT_EQ(square.At(22, 22), (Color{0, 0, 0, 255}));
}

// The mesh is drawn once whole and then once for each box. Inside the box the pixels must equal
// the whole drawing's, so a sample may not depend on where the cut makes a row start; outside it
// the background must be untouched.
TEST(TriangleRasterizer, ADrawingCutToABoxGivesTheWholeDrawingsPixelsThere) {
    // Many texels a pixel, so that a sample a hair off picks another.
    constexpr int kWidth = 256;
    constexpr int kHeight = 64;
    std::vector<std::uint32_t> texture(kWidth * kHeight);
    // The casts wrap the channels at 256, so neighbouring texels differ strongly: red goes 0, 40,
    // 80 and reaches 24 at the eighth texel. A sample that is off by one column then shows in the
    // result.
    for (std::size_t i = 0; i < texture.size(); ++i) {
        texture[i] =
            Pack(Color{static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(i / 256 * 13),
                       static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(60 + i * 12)});
    }
    const Texels texels{texture.data(), kWidth, kHeight};
    Mesh mesh;
    mesh.vertices = {{1.3f, 2.1f, 0, 0, kWhite},
                     {37.2f, 4.9f, 1, 0.1f, Color{255, 0, 90, 200}},
                     {33.7f, 38.1f, 0.8f, 1, Color{20, 255, 255, 255}},
                     {3.1f, 30.6f, 0.1f, 0.9f, Color{255, 255, 0, 90}},
                     {19.99f, 20.01f, 0.5f, 0.5f, kWhite}};
    // Four triangles around the fifth vertex, which lies at 19.99,20.01, close to where several of
    // the boxes cut.
    mesh.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    // Over it, a sheared mapping whose samples fall right on texel edges, where a sample
    // reached by another sum lands on the other side.
    const float texel = 1.0f / kWidth;
    // Along a row u grows by 0.1 texel a pixel, and down a column by 0.05. Pixel 8,1 has its
    // centre 9 and 2 pixels from the quad's corner, so it samples at 0.9 + 0.1 = 1 texel, right on
    // the edge between two. The fixed v of 0.5 is texel row 32, an edge as well.
    mesh.AddQuad(Vertex{-0.5f, -0.5f, 0, 0.5f, Color{255, 255, 255, 150}},
                 Vertex{39.5f, -0.5f, 4 * texel, 0.5f, Color{255, 255, 255, 150}},
                 Vertex{39.5f, 39.5f, 6 * texel, 0.5f, Color{255, 255, 255, 150}},
                 Vertex{-0.5f, 39.5f, 2 * texel, 0.5f, Color{255, 255, 255, 150}});
    const Color background{30, 60, 90, 255};
    Canvas whole(background);
    whole.Draw(mesh, {0, 0, kSide, kSide}, &texels);
    // Quarters that meet in the middle, a strip two pixels wide, a single row, a single pixel, and
    // a large box with a margin on every side. Right and bottom are exclusive.
    const std::vector<PixelBox> boxes = {{0, 0, 20, 20},  {20, 20, 40, 40}, {19, 0, 21, 40},
                                         {0, 19, 40, 20}, {7, 11, 8, 12},   {5, 5, 35, 36}};
    for (const PixelBox& box : boxes) {
        SCOPED_TRACE(std::to_string(box.left) + "," + std::to_string(box.top) + " to " +
                     std::to_string(box.right) + "," + std::to_string(box.bottom));
        Canvas cut(background);
        cut.Draw(mesh, box, &texels);
        int wrong = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool inside =
                    x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                // Expecting the background outside the box makes a write beyond the clip fail as
                // well as a wrong sample within it.
                const Color want = inside ? whole.At(x, y) : background;
                if (cut.At(x, y) != want && ++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << "," << y << ": " << cut.At(x, y).ToHex()
                                  << " instead of " << want.ToHex();
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A 2x2 texture stretched over 8x8 pixels: each texel takes a 4x4 block, modulated by the
// vertex colour channel by channel and blended over the background as a quad is.
TEST(TriangleRasterizer, SamplesNearestTexelsModulatedByTheVertexColour) {
    // Stored row by row, top row first. The last texel is half transparent, so that its block
    // shows the blending and the other three the plain texel.
    const std::vector<std::uint32_t> texture = {
        Pack(Color{255, 0, 0, 255}), Pack(Color{0, 255, 0, 255}), Pack(Color{0, 0, 255, 255}),
        Pack(Color{255, 255, 255, 128})};
    const Texels texels{texture.data(), 2, 2};
    struct Case {
        std::string name;
        Color color;
        bool flipped;
        Color blocks[4];  // top-left, top-right, bottom-left, bottom-right
    };
    const Color background{10, 20, 30, 255};
    // The half-transparent white block adds 127 of white to what remains of the background,
    // 127/255 of 10, 20 and 30 rounded down: 4, 9 and 14. Under the tint the white becomes 255,
    // 128, 64 first, so green and blue add 64 and 32 instead of 127.
    const std::vector<Case> cases = {
        {"untinted",
         kWhite,
         false,
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {127 + 4, 127 + 9, 127 + 14, 253}}},
        {"tinted",
         Color{255, 128, 64, 255},
         false,
         {{255, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 64, 255}, {127 + 4, 64 + 9, 32 + 14, 253}}},
        {"mirrored",
         kWhite,
         true,
         {{0, 255, 0, 255}, {255, 0, 0, 255}, {127 + 4, 127 + 9, 127 + 14, 253}, {0, 0, 255, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mirroring swaps the texture coordinates and leaves the corners where they are, so the
        // left blocks change places with the right ones.
        const float u0 = c.flipped ? 1.0f : 0.0f;
        const float u1 = 1.0f - u0;
        Mesh mesh;
        // Eight pixels span two texels. Pixel 7 has its centre 3.5 pixels in, which is 0.875 of a
        // texel and so texel 0; pixel 8 is at 1.125, texel 1. No centre falls on a texel edge.
        mesh.AddQuad(Vertex{4, 4, u0, 0, c.color}, Vertex{12, 4, u1, 0, c.color},
                     Vertex{12, 12, u1, 1, c.color}, Vertex{4, 12, u0, 1, c.color});
        Canvas canvas(background);
        canvas.Draw(mesh, {0, 0, kSide, kSide}, &texels);
        // Goes one pixel beyond the quad on every side, to catch a fill that spills over.
        for (int y = 3; y < 13; ++y) {
            for (int x = 3; x < 13; ++x) {
                const bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
                // Integer division turns the pixel into its block: 9,5 gives 0 * 2 + 1, the top
                // right one.
                const Color want = inside ? c.blocks[(y - 4) / 4 * 2 + (x - 4) / 4] : background;
                EXPECT_EQ(canvas.At(x, y), want)
                    << "at " << x << "," << y << ": " << canvas.At(x, y).ToHex();
            }
        }
    }
}

// A picture with clear margins of its own on every row, drawn straight (shrunk, grown,
// mirrored, tinted, cut), knowing which texels show and given them tinted ahead: the pixels
// of drawing it knowing neither.
TEST(TriangleRasterizer, TexelsKnownClearOrTintedGiveThePixelsOfDrawingThemAll) {
    constexpr int kWidth = 48;
    constexpr int kHeight = 30;
    // Starts out clear, so what the loops below don't write stays without alpha.
    std::vector<std::uint32_t> texture(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y) {
        // A blob, a row left clear, and a lone texel far right on some rows.
        const int half = y == 12 ? -1 : 6 + (y * 7) % 17;
        // Around column 24 a half width of 6 to 22 reaches from column 2 to 45 at the widest,
        // within the 48 there are. For row 12 the -1 makes the loop start at 25 and end before 23,
        // so nothing is written.
        for (int x = kWidth / 2 - half; x < kWidth / 2 + half; ++x) {
            texture[y * kWidth + x] =
                Pack(Color{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 8), 90,
                           static_cast<std::uint8_t>(x == kWidth / 2 ? 255 : 40 + x * 4)});
        }
        // On these rows the shown texels run to the last column with a clear gap before it, at
        // least column 46. One first and one end describe a row, so its span has to take in the
        // gap.
        if (y % 5 == 0) texture[y * kWidth + kWidth - 1] = Pack(Color{255, 255, 0, 200});
    }
    const std::vector<TexelSpan> shown = ShownTexels(texture.data(), kWidth, kHeight);
    EXPECT_EQ(shown[12].first, shown[12].end) << "a clear row shows nothing";
    struct Case {
        std::string name;
        RectF rect;
        bool mirrored;
        Color color;
        PixelBox clip;
        // The texture's columns drawn, as a part of its width.
        float from = 0.0f;
        float to = 1.0f;
    };
    const Color tint{255, 160, 30, 220};
    // The part cases start and stop inside the texture: 0.3 to 0.62 of 48 columns is 14.4 to
    // 29.76, while the blob on many rows begins or ends elsewhere. The last case, 0.5 to 0.505,
    // samples column 24 alone.
    const std::vector<Case> cases = {
        {"shrunk", {3.3f, 2.6f, 20.4f, 13.1f}, false, kWhite, {0, 0, kSide, kSide}},
        {"grown", {-6.2f, 1.4f, 50.1f, 37.3f}, false, kWhite, {0, 0, kSide, kSide}},
        {"mirrored", {2.5f, 4.5f, 31.0f, 20.0f}, true, kWhite, {0, 0, kSide, kSide}},
        {"tinted", {1.1f, 0.9f, 37.7f, 29.2f}, false, tint, {0, 0, kSide, kSide}},
        {"cut", {1.1f, 0.9f, 37.7f, 29.2f}, true, tint, {9, 3, 23, 31}},
        // Rows whose shown texels begin or end outside the columns drawn.
        {"a part", {2.2f, 1.5f, 33.0f, 30.0f}, false, kWhite, {0, 0, kSide, kSide}, 0.3f, 0.62f},
        {"a part mirrored",
         {2.2f, 1.5f, 33.0f, 30.0f},
         true,
         kWhite,
         {0, 0, kSide, kSide},
         0.3f,
         0.62f},
        {"one column",
         {4.0f, 3.0f, 20.0f, 25.0f},
         false,
         kWhite,
         {0, 0, kSide, kSide},
         0.5f,
         0.505f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The corners stay in place and the ends of the column range change sides, which makes u
        // fall from left to right.
        const float u0 = c.mirrored ? c.to : c.from;
        const float u1 = c.mirrored ? c.from : c.to;
        const RectF& r = c.rect;
        Mesh mesh;
        mesh.AddQuad(Vertex{r.x, r.y, u0, 0, c.color}, Vertex{r.Right(), r.y, u1, 0, c.color},
                     Vertex{r.Right(), r.Bottom(), u1, 1, c.color},
                     Vertex{r.x, r.Bottom(), u0, 1, c.color});
        const Color background{30, 60, 90, 255};
        Canvas all(background);
        // The reference: bare texels, with neither spans nor tinted texels to shorten the work.
        const Texels every{texture.data(), kWidth, kHeight};
        all.Draw(mesh, c.clip, &every);
        Canvas known(background);
        const Texels some{texture.data(), kWidth, kHeight, shown.data()};
        known.Draw(mesh, c.clip, &some);
        // Without this, a drawing that shows nothing at all would pass the comparisons that
        // follow.
        EXPECT_NE(all.pixels, Canvas(background).pixels) << "the picture shows";
        EXPECT_EQ(known.pixels, all.pixels);
        // One tinted texel for each texel, at the same index. The texture has no gaps between its
        // rows, so it can be tinted as a single long row.
        std::vector<std::uint32_t> tinted(texture.size());
        TintRow(texture.data(), tinted.data(), int(texture.size()), c.color, false);
        Canvas ahead(background);
        // The colour the texels were tinted with goes along with them. Here it equals the vertex
        // colour, so they may stand in for tinting while drawing.
        const Texels ready{texture.data(), kWidth, kHeight, shown.data(), tinted.data(), c.color};
        ahead.Draw(mesh, c.clip, &ready);
        EXPECT_EQ(ahead.pixels, all.pixels) << "tinted ahead";
        Canvas other(background);
        // No case draws with this colour, so the tinted texels don't fit the vertices and the
        // plain ones must be tinted afresh.
        const Texels wrong{texture.data(), kWidth,        kHeight,
                           nullptr,        tinted.data(), Color{1, 2, 3, 4}};
        other.Draw(mesh, c.clip, &wrong);
        EXPECT_EQ(other.pixels, all.pixels) << "texels tinted by another colour are not used";
    }
}

// At its own size a picture's texels are read where they lie: each pixel is its texel,
// tinted and blended alone, wherever the picture is placed or cut.
TEST(TriangleRasterizer, APictureAtItsOwnSizeGivesEachPixelItsTexel) {
    constexpr int kWidth = 46;
    constexpr int kHeight = 23;
    std::vector<std::uint32_t> texture(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The alpha runs through widely spread values from one texel to the next, so a pixel
            // that took its neighbour's texel blends to something else.
            texture[y * kWidth + x] =
                Pack(Color{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 11), 70,
                           static_cast<std::uint8_t>((x * 37 + y * 13) % 256)});
        }
    }
    struct Case {
        std::string name;
        int left;
        int top;
        Color color;
        PixelBox clip;
    };
    // The pictures hang over the canvas's edges, so the first pixel drawn on a row is often not
    // the first texel. In the last case the picture ends at row 27 and the clip at row 30, which
    // leaves rows that must stay background.
    const std::vector<Case> cases = {
        {"whole", -3, 8, kWhite, {0, 0, kSide, kSide}},
        {"tinted", 5, -2, Color{255, 160, 30, 220}, {0, 0, kSide, kSide}},
        {"cut", -7, 4, Color{90, 200, 255, 255}, {6, 9, 21, 30}},
    };
    const Color background{30, 60, 90, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole-number corners at scale one put each pixel centre on a texel centre. With left at
        // -3, pixel 0 takes texel 3.
        const float x0 = float(c.left);
        const float y0 = float(c.top);
        Mesh mesh;
        mesh.AddQuad(Vertex{x0, y0, 0, 0, c.color}, Vertex{x0 + kWidth, y0, 1, 0, c.color},
                     Vertex{x0 + kWidth, y0 + kHeight, 1, 1, c.color},
                     Vertex{x0, y0 + kHeight, 0, 1, c.color});
        Canvas drawn(background);
        const Texels texels{texture.data(), kWidth, kHeight};
        drawn.Draw(mesh, c.clip, &texels);
        // The expected picture is built pixel by pixel with the row functions at length 1, without
        // the rasterizer.
        Canvas want(background);
        for (int y = c.clip.top; y < c.clip.bottom; ++y) {
            for (int x = c.clip.left; x < c.clip.right; ++x) {
                const int tx = x - c.left;
                const int ty = y - c.top;
                if (tx < 0 || tx >= kWidth || ty < 0 || ty >= kHeight) continue;
                // A copy, because the tint is written back in place and the texture has to stay as
                // it was for the next cases.
                std::uint32_t texel = texture[ty * kWidth + tx];
                TintRow(&texel, &texel, 1, c.color, false);
                BlendRow(&texel, &want.pixels[y * kSide + x], 1);
            }
        }
        EXPECT_EQ(drawn.pixels, want.pixels);
    }
}

// A rasterizer that drew before keeps nothing of it that changes the next drawing: the same
// rect over another picture, mirrored, turned or with its clear texels known, each gives what a
// fresh rasterizer gives.
TEST(TriangleRasterizer, DrawingAgainGivesWhatAFreshRasterizerGives) {
    // Also the height of both textures; the second one is twice as wide, 48 by 24.
    constexpr int kWidth = 24;
    std::vector<std::vector<std::uint32_t>> textures(2);
    for (int t = 0; t < 2; ++t) {
        const int width = kWidth * (t + 1);
        for (int y = 0; y < kWidth; ++y) {
            for (int x = 0; x < width; ++x) {
                // In the second texture the pattern shifts with y, so its first shown column
                // differs between rows: 4 in row 0, 6 in row 3. Spans left over from the first
                // texture, which are alike on every row, would not fit it.
                const bool shown = (x + y * t) % 7 > 1 && x > t * 3;
                textures[t].push_back(
                    Pack(Color{static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7),
                               static_cast<std::uint8_t>(t * 200),
                               static_cast<std::uint8_t>(shown ? 120 + x : 0)}));
            }
        }
    }
    // The widths must be those the textures were built with, or the spans would belong to other
    // rows.
    const std::vector<TexelSpan> shown[2] = {ShownTexels(textures[0].data(), kWidth, kWidth),
                                             ShownTexels(textures[1].data(), 2 * kWidth, kWidth)};
    struct Step {
        int texture;
        bool spans;
        float u0;
        float u1;
        float turn;
    };
    // The order matters, as each step follows one whose leftovers could mislead it. Half of the 48
    // columns is 24, so the second step has the first one's mapping over another picture. Then the
    // spans go, the picture is mirrored, turned by 0.3 radians and set upright again, and the last
    // step repeats the one before.
    const std::vector<Step> steps = {
        {0, true, 0, 1, 0},       {1, true, 0, 0.5f, 0},    {1, false, 0, 0.5f, 0},
        {0, true, 1, 0, 0},       {0, true, 0, 1, 0.3f},    {0, true, 0, 1, 0},
        {1, true, 0.2f, 0.9f, 0}, {1, true, 0.2f, 0.9f, 0},
    };
    const Color background{30, 60, 90, 255};
    Canvas again(background);
    // Made once, outside the loop, so that whatever it keeps from one step is there in the next.
    TriangleRasterizer rasterizer;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << step.texture << " from " << step.u0 << " turned " << step.turn);
        // The cosine and sine of the turn, scaled to half the side. Unturned they are 15 and 0,
        // which gives a square from 4.3,3.6 to 34.3,33.6.
        const float c = std::cos(step.turn) * 15.0f;
        const float sn = std::sin(step.turn) * 15.0f;
        const float x = 19.3f;
        const float y = 18.6f;
        Mesh mesh;
        mesh.AddQuad(Vertex{x - c + sn, y - sn - c, step.u0, 0, kWhite},
                     Vertex{x + c + sn, y + sn - c, step.u1, 0, kWhite},
                     Vertex{x + c - sn, y + sn + c, step.u1, 1, kWhite},
                     Vertex{x - c - sn, y - sn + c, step.u0, 1, kWhite});
        const int width = kWidth * (step.texture + 1);
        const Texels texels{textures[step.texture].data(), width, kWidth,
                            step.spans ? shown[step.texture].data() : nullptr};
        Canvas fresh(background);
        // Both canvases have to start from the same pixels, since the drawing blends over them.
        // What differs afterwards then comes from the rasterizer's past and not from earlier
        // steps.
        fresh.pixels = again.pixels;
        fresh.Draw(mesh, {0, 0, kSide, kSide}, &texels);
        // Called directly, because Canvas::Draw would make a new rasterizer.
        rasterizer.Draw(PixelTarget{again.pixels.data(), kSide, {0, 0, kSide, kSide}},
                        mesh.vertices.data(), static_cast<std::uint32_t>(mesh.vertices.size()),
                        mesh.indices.data(), static_cast<std::uint32_t>(mesh.indices.size()),
                        &texels);
        EXPECT_EQ(again.pixels, fresh.pixels);
    }
}

// An upright rect's two triangles drawn as one run of rows: the pixels of drawing each
// triangle alone, at fractions, on pixel centres, scaled, mirrored, tinted, cut, with its
// corners listed from any one of them, and for quads whose triangles map their texels apart.
TEST(TriangleRasterizer, AnUprightRectGivesThePixelsOfItsTwoTriangles) {
    // Many texels a pixel, so that a sample a hair off picks another.
    constexpr int kWidth = 300;
    constexpr int kHeight = 70;
    std::vector<std::uint32_t> texture(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Both margins are ragged: in row 0 columns 0 to 19 are clear and in row 8 columns 0
            // to 27, so the rows have different spans.
            const bool clear = x < 20 + y % 9 || x > kWidth - 15 - y % 5;
            texture[y * kWidth + x] =
                Pack(Color{static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 7),
                           static_cast<std::uint8_t>(x ^ y),
                           static_cast<std::uint8_t>(clear ? 0 : (x * 11 + y) % 256)});
        }
    }
    const std::vector<TexelSpan> shown = ShownTexels(texture.data(), kWidth, kHeight);
    const Color tint{255, 160, 30, 220};
    // Tinted once, with one colour, for every case. Cases that draw in another colour get these
    // texels too and must not use them.
    std::vector<std::uint32_t> tinted(texture.size());
    TintRow(texture.data(), tinted.data(), int(texture.size()), tint, false);
    struct Case {
        std::string name;
        RectF rect;
        Color color;
        bool textured = true;
        PixelBox clip = {0, 0, kSide, kSide};
        float u0 = 0.0f;
        float u1 = 1.0f;
        // The corner that is listed first; the others follow in the same direction. With 3 the
        // order is 3, 0, 1, 2.
        int firstCorner = 0;
        // Moves the third corner's texel: the two triangles map their texels apart.
        float skew = 0.0f;
    };
    const std::vector<Case> cases = {
        {"at fractions", {1.3f, 2.6f, 30.4f, 33.1f}, kWhite},
        {"on pixel centres", {2.5f, 3.5f, 20.0f, 17.0f}, kWhite},
        {"on whole pixels", {3, 4, 25, 30}, Color{255, 255, 255, 128}},
        {"at its own size", {-3, 5, float(kWidth), float(kHeight)}, kWhite},
        {"mirrored", {0.7f, 1.2f, 37.9f, 36.4f}, kWhite, true, {0, 0, kSide, kSide}, 1.0f, 0.0f},
        {"tinted", {4.2f, 0.4f, 33.3f, 38.8f}, tint},
        {"tinted otherwise", {4.2f, 0.4f, 33.3f, 38.8f}, Color{90, 200, 255, 255}},
        {"cut", {1.1f, 0.9f, 37.7f, 29.2f}, tint, true, {9, 3, 23, 31}, 0.2f, 0.7f},
        {"listed from its second corner",
         {5.6f, 2.2f, 21.3f, 30.9f},
         kWhite,
         true,
         {0, 0, kSide, kSide},
         0.0f,
         1.0f,
         1},
        {"listed from its last corner",
         {5.6f, 2.2f, 21.3f, 30.9f},
         tint,
         true,
         {0, 0, kSide, kSide},
         0.1f,
         0.9f,
         3},
        {"a fill at half alpha", {2.5f, 1.3f, 30.1f, 22.5f}, Color{200, 40, 10, 128}, false},
        {"an opaque fill, cut", {-5, 7.5f, 60, 20}, Color{200, 40, 10, 255}, false, {3, 0, 17, 40}},
        {"texels mapped apart",
         {3.3f, 2.6f, 30.4f, 33.1f},
         kWhite,
         true,
         {0, 0, kSide, kSide},
         0.0f,
         1.0f,
         0,
         0.05f},
    };
    const Color background{30, 60, 90, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectF& r = c.rect;
        // From the top left by way of the top right. One plane can map the texels only if opposite
        // corners have the same sum of u. A skew of 0.05 makes that 1.05 against 1, so the second
        // triangle can't go on with the first one's mapping.
        const Vertex corners[4] = {{r.x, r.y, c.u0, 0, c.color},
                                   {r.Right(), r.y, c.u1, 0, c.color},
                                   {r.Right(), r.Bottom(), c.u1 + c.skew, 1, c.color},
                                   {r.x, r.Bottom(), c.u0, 1, c.color}};
        Mesh mesh;
        mesh.AddQuad(corners[c.firstCorner], corners[(c.firstCorner + 1) % 4],
                     corners[(c.firstCorner + 2) % 4], corners[(c.firstCorner + 3) % 4]);
        const Texels texels{texture.data(), kWidth, kHeight, shown.data(), tinted.data(), tint};
        // A fill passes no texels at all and so takes the vertex colours alone.
        const Texels* with = c.textured ? &texels : nullptr;
        Canvas rect(background);
        rect.Draw(mesh, c.clip, with);
        Canvas apart(background);
        // Each triangle goes to a Draw call of its own, so no call sees the two that make up a
        // rect. They are drawn in the mesh's order, which matters wherever both might blend.
        for (int t = 0; t < 2; ++t) {
            Mesh triangle;
            triangle.vertices = mesh.vertices;
            // Three indices for each triangle: 0 to 2, then 3 to 5. The four vertices are all
            // kept, so the indices still point at the right ones.
            triangle.indices.assign(mesh.indices.begin() + 3 * t, mesh.indices.begin() + 3 * t + 3);
            apart.Draw(triangle, c.clip, with);
        }
        EXPECT_NE(rect.pixels, Canvas(background).pixels) << "the rect shows";
        EXPECT_EQ(rect.pixels, apart.pixels);
    }
}

// Each mesh must leave the background exactly as it was, whether it is invisible, without area,
// malformed or out of sight.
TEST(TriangleRasterizer, DrawsNothingForTrianglesThatCannotShow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Color clear{255, 255, 255, 0};
    // The corner at 1e30 is finite, so a test for NaN alone would let it through, yet it is far
    // beyond what an int holds, and converting such a float to int is undefined.
    const std::vector<std::pair<std::string, Mesh>> cases = {
        {"no alpha", Fan({{1, 1}, {30, 2}, {5, 30}}, clear)},
        {"all on one line", Fan({{1, 1}, {10, 10}, {30, 30}}, kWhite)},
        {"a corner not a number", Fan({{1, 1}, {nan, 2}, {5, 30}}, kWhite)},
        {"a corner out of reach", Fan({{1, 1}, {1e30f, 2}, {5, 30}}, kWhite)},
        {"a part of a triangle",
         [] {
             Mesh mesh = Fan({{1, 1}, {30, 2}, {5, 30}}, kWhite);
             // Two indices are left, which is not a whole triangle. Reading a third would run past
             // the end of the list.
             mesh.indices.pop_back();
             return mesh;
         }()},
        {"outside the target", Fan({{-30, -30}, {-2, -30}, {-30, -2}}, kWhite)},
    };
    for (const auto& [name, mesh] : cases) {
        SCOPED_TRACE(name);
        Canvas canvas(Color{1, 2, 3, 255});
        canvas.Draw(mesh);
        EXPECT_EQ(canvas.pixels, Canvas(Color{1, 2, 3, 255}).pixels);
    }
}

}  // namespace
}  // namespace Platform
