#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/ImageMesh.h"
#include "platform/render/MaskDrawing.h"
#include "platform/render/SortedDrawList.h"

namespace Platform {
namespace {

SpriteFrame Frame(float width, float height, SpriteBorder border = {}) {
    SpriteFrame frame;
    frame.texture = TextureId{7};
    frame.textureWidth = width;
    frame.textureHeight = height;
    frame.rect = RectF{0, 0, width, height};
    frame.border = border;
    return frame;
}

// Area covered by a mesh's triangles, in rect units.
float MeshArea(const Mesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}

TEST(ImageMesh, SlicedKeepsCornersAndShrinksBordersThatDoNotFit) {
    const SpriteFrame sprite = Frame(30, 30, SpriteBorder{10, 10, 10, 10});
    ImageMeshSettings settings;
    settings.type = ImageType::Sliced;
    Mesh mesh;
    BuildImageMesh(RectF{100, 50, 200, 80}, &sprite, settings, mesh);
    ASSERT_EQ(mesh.vertices.size(), 36u);  // nine quads
    EXPECT_EQ(mesh.texture, TextureId{7});
    // The top-left patch is the border, unscaled, with the sprite's corner texels.
    EXPECT_EQ(mesh.vertices[2].x, 110.0f);
    EXPECT_EQ(mesh.vertices[2].y, 60.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].u, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(MeshArea(mesh), 200.0f * 80.0f);

    settings.fillCenter = false;
    BuildImageMesh(RectF{0, 0, 12, 100}, &sprite, settings, mesh);
    EXPECT_EQ(mesh.vertices.size(), 24u);             // the middle column has no width left
    EXPECT_EQ(mesh.vertices[2].x, 6.0f);              // 10 + 10 > 12: both borders halve
    EXPECT_FLOAT_EQ(MeshArea(mesh), 12.0f * 100.0f);  // the centre left out has no width
}

TEST(ImageMesh, TiledRepeatsAndCutsTheLastTiles) {
    const SpriteFrame sprite = Frame(16, 16);
    ImageMeshSettings settings;
    settings.type = ImageType::Tiled;
    Mesh mesh;
    BuildImageMesh(RectF{0, 0, 40, 16}, &sprite, settings, mesh);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(mesh.vertices[9].x, 40.0f);  // the third tile's right edge
    EXPECT_FLOAT_EQ(mesh.vertices[9].u, 0.5f);
    // A tiny sprite over a big rect stays within the tile budget.
    const SpriteFrame dot = Frame(1, 1);
    BuildImageMesh(RectF{0, 0, 4000, 4000}, &dot, settings, mesh);
    EXPECT_LE(mesh.vertices.size(), 4u * 4096u);
    EXPECT_FLOAT_EQ(MeshArea(mesh), 4000.0f * 4000.0f);
}

TEST(ImageMesh, FilledCoversTheAmountOfTheRect) {
    const SpriteFrame sprite = Frame(64, 64);
    const RectF rect{0, 0, 100, 50};
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, true, 1250.0f},
        {FillMethod::Horizontal, 1, 0.25f, true, 1250.0f},
        {FillMethod::Vertical, 0, 0.5f, true, 2500.0f},
        {FillMethod::Radial360, 0, 0.5f, true, 2500.0f},
        {FillMethod::Radial360, 2, 0.25f, false, 1250.0f},
        {FillMethod::Radial360, 0, 1.0f, true, 5000.0f},
        {FillMethod::Radial180, 0, 0.5f, true, 2500.0f},
        {FillMethod::Radial90, 0, 1.0f, true, 5000.0f},
        {FillMethod::Radial90, 3, 0.5f, false, 2500.0f},
    };
    for (const Case& c : cases) {
        ImageMeshSettings settings;
        settings.type = ImageType::Filled;
        settings.fillMethod = c.method;
        settings.fillOrigin = c.origin;
        settings.fillAmount = c.amount;
        settings.fillClockwise = c.clockwise;
        Mesh mesh;
        BuildImageMesh(rect, &sprite, settings, mesh);
        EXPECT_NEAR(MeshArea(mesh), c.area, 0.5f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // Horizontal from the right keeps the sprite's right part.
    ImageMeshSettings right;
    right.type = ImageType::Filled;
    right.fillMethod = FillMethod::Horizontal;
    right.fillOrigin = 1;
    right.fillAmount = 0.25f;
    Mesh mesh;
    BuildImageMesh(rect, &sprite, right, mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, 75.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].u, 0.75f);
    // Radial 360 from the bottom, clockwise, half: the left half of the rect.
    ImageMeshSettings half;
    half.type = ImageType::Filled;
    half.fillAmount = 0.5f;
    BuildImageMesh(rect, &sprite, half, mesh);
    for (const Vertex& vertex : mesh.vertices) EXPECT_LE(vertex.x, 50.0f + 1e-3f);
    right.fillAmount = 0.0f;
    BuildImageMesh(rect, &sprite, right, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST(ImageMesh, WithoutASpriteFillsWithTheColourAndPreservesNothing) {
    ImageMeshSettings settings;
    settings.color = Color{1, 2, 3, 4};
    settings.type = ImageType::Sliced;
    Mesh mesh;
    BuildImageMesh(RectF{0, 0, 10, 10}, nullptr, settings, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FALSE(mesh.texture.IsValid());
    EXPECT_EQ(mesh.vertices[0].color, (Color{1, 2, 3, 4}));
    // preserveAspect fits a wide sprite into a square, centred.
    const SpriteFrame wide = Frame(40, 20);
    settings.type = ImageType::Simple;
    settings.preserveAspect = true;
    BuildImageMesh(RectF{0, 0, 100, 100}, &wide, settings, mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, 25.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].y, 75.0f);
}

TEST(SortedDrawList, ReplaysByLayerThenOrderKeepingTiesInOrder) {
    SortedDrawList sorted;
    sorted.Begin(0, 5).AddRect(RectF{0, 0, 1, 1}, Color{5, 0, 0, 255});
    sorted.Begin(0, -3).AddRect(RectF{0, 0, 1, 1}, Color{3, 0, 0, 255});
    sorted.Begin(1, -100).AddRect(RectF{0, 0, 1, 1}, Color{100, 0, 0, 255});
    Mesh mesh;
    mesh.AddQuad(Vertex{0, 0}, Vertex{1, 0}, Vertex{1, 1}, Vertex{0, 1});
    sorted.Begin(0, 5).AddMesh(mesh);  // equal key: after the first one
    DrawList target;
    target.AddClear(Color{});
    sorted.FlushInto(target);
    ASSERT_EQ(target.Size(), 5u);
    const auto red = [&](std::size_t i) {
        return std::get<QuadCommand>(target.Commands()[i]).color.r;
    };
    EXPECT_EQ(red(1), 3);
    EXPECT_EQ(red(2), 5);
    ASSERT_TRUE(std::holds_alternative<MeshCommand>(target.Commands()[3]));
    EXPECT_EQ(red(4), 100);
    EXPECT_EQ(target.Vertices().size(), 4u);
    EXPECT_EQ(sorted.ItemCount(), 0u);
}

TEST(DrawList, AppendCarriesMeshDataAlong) {
    Mesh a;
    a.AddQuad(Vertex{0, 0}, Vertex{1, 0}, Vertex{1, 1}, Vertex{0, 1});
    Mesh b = a;
    b.vertices[0].x = 42.0f;
    DrawList source;
    source.AddMesh(a);
    source.AddMesh(b);
    source.AddMesh(Mesh{});  // no triangles: nothing added
    EXPECT_EQ(source.Size(), 2u);
    DrawList target;
    target.AddMesh(a);
    target.Append(source, 1, 1);
    const auto& appended = std::get<MeshCommand>(target.Commands()[1]);
    EXPECT_EQ(appended.firstVertex, 4u);
    EXPECT_EQ(target.Vertices()[appended.firstVertex].x, 42.0f);
    target.Reset();
    EXPECT_TRUE(target.Vertices().empty());
}

TEST(MaskDrawing, InvertedRectMaskCoversAllButTheHole) {
    const RectF area{0, 0, 100, 200};
    struct Case {
        const char* name;
        RectF hole;
        float covered;
    };
    const Case cases[] = {
        {"inside", {20, 30, 40, 50}, 20000.0f - 2000.0f},
        {"over an edge", {-10, -10, 30, 30}, 20000.0f - 400.0f},
        {"outside", {300, 300, 10, 10}, 20000.0f},
        {"empty", {50, 50, 0, 0}, 20000.0f},
        {"all of it", {-1, -1, 200, 300}, 0.0f},
    };
    for (const Case& c : cases) {
        DrawList list;
        AddInvertedRectMask(list, area, c.hole, Color{0, 0, 0, 128});
        float covered = 0.0f;
        for (const DrawCommand& command : list.Commands()) {
            const RectF& dest = std::get<QuadCommand>(command).dest;
            EXPECT_TRUE(dest.Intersect(c.hole).IsEmpty()) << c.name;
            covered += dest.width * dest.height;
        }
        EXPECT_FLOAT_EQ(covered, c.covered) << c.name;
    }
    Image shape(2, 1);
    shape.SetPixel(0, 0, Color{9, 9, 9, 255});
    const Image inverted = InvertAlpha(shape);
    EXPECT_EQ(inverted.PixelAt(0, 0), (Color{255, 255, 255, 0}));
    EXPECT_EQ(inverted.PixelAt(1, 0), (Color{255, 255, 255, 255}));
}

}  // namespace
}  // namespace Platform
